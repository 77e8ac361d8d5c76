// The video settings the page collects, and the lines of the file's section.
#pragma once

#include <QString>
#include <QStringList>

namespace pages {

// Value widgets' values as value texts, lists as positions (-1: none chosen).
// Read from the page's controls: what a page starts with is the page's own.
struct VideoChoices {
  QString gamma;
  QString brightness;
  QString texGamma;
  QString smokePuffs;
  QString decals;
  int crosshair;
  int hiModels;
  int dynamicLight;
  int mmx;
  int smokeRealism;
  int blood;
  int mode3dfx;
};

// The lines after the header "// [ Video Setting ] ".
QStringList videoSection(const VideoChoices& choices);

}  // namespace pages
