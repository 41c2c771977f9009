#pragma once

#include <QList>
#include <QString>

namespace quindol {

// The site menus of the Local Programs window, read from the installation file
// "SITEMENUS.TXT" in WorkDir. The file is plain text, one statement a line:
//   MENU <caption>                 starts the next site menu
//   ITEM <batch name> <caption>    an entry that runs <batch name>.BAT from WorkDir
//   ITEM - <caption>               an entry without an action
// Blank lines and lines starting with "#" are ignored. Batch names are plain file names
// (letters, digits, "_" and "-").
struct SiteMenuEntry {
    QString caption;
    QString batchName;  // empty: no action
};

struct SiteMenu {
    QString caption;
    QList<SiteMenuEntry> entries;
};

struct SiteMenus {
    QList<SiteMenu> menus;  // what could be read, up to the first faulty line
    QString error;          // empty when the whole file was read
};

SiteMenus parseSiteMenus(const QString& text);
SiteMenus readSiteMenus(const QString& path);

// WorkDir/SITEMENUS.TXT
QString siteMenusPath();

}  // namespace quindol
