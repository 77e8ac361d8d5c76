// The mouse settings the page collects, and the lines of the file's section.
#pragma once

#include <QString>
#include <QStringList>

namespace pages {

// Value widgets' values as value texts, lists as positions (-1: none chosen).
// Read from the page's controls: what a page starts with is the page's own.
struct MouseChoices {
  QString sensitivity;
  QString zoomSensitivity;
  int filter;
  int pitchReverse;
  int yawReverse;
  int lookStrafe;
  int mouseLook;
};

// The lines after the header "// [ Mouse Setting ] ".
QStringList mouseSection(const MouseChoices& choices);

}  // namespace pages
