#pragma once

#include <QString>
#include <QStringView>

namespace quindol {

// What a configuration file can carry in a title or a path. Each statement is one line and the
// list reader reads a title up to its closing double quote, so a line break or any other
// control character, and a double quote, would change what the programs read (a later value, a
// different file). A comma is carried: a path holding one is written between double quotes.

// The first character of `text` that a title or path of a configuration file cannot carry,
// described for a message ("a line break (U+000A)", "a double quote (\")"); empty when none.
QString unwritableCharacter(QStringView text);

// "<what> holds <character>, which a configuration file cannot carry." for the first such
// character of `text`; empty when there is none.
QString unwritableTextMessage(const QString& what, QStringView text);

// Whether a path must stand between double quotes to be read back whole.
bool pathNeedsQuotes(QStringView path);

}  // namespace quindol
