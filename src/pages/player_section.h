// The player settings the page collects, and the lines of the file's section.
#pragma once

#include <QString>
#include <QStringList>

namespace pages {

// Value widgets' values as value texts, lists as positions (-1: none chosen).
// Read from the page's controls: what a page starts with is the page's own.
struct PlayerChoices {
  int bob;
  int rightHand;
  int observerCrosshair;
  QString backSpeed;
  QString forwardSpeed;
  QString sideSpeed;
};

// The lines after the header "// [ Player Setting ] ".
QStringList playerSection(const PlayerChoices& choices);

}  // namespace pages
