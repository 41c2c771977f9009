#pragma once

#include <string>

namespace demo {

// The texture models of standard components, in the layouts the component-file editors write:
// DEMO1.CPa  five spherical Gaussian components of a copper rolling texture (Bunge angles)
// DEMO1.CFa  two fibre components of a steel sheet: <110> along RD and <111> along ND
bool writeStandardComponents(const std::string& directory);

}  // namespace demo
