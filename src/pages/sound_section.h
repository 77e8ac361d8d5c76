// The sound settings the page collects, and the lines of the file's section.
#pragma once

#include <QString>
#include <QStringList>

namespace pages {

// Value widgets' values as value texts, lists as positions (-1: none chosen).
// Read from the page's controls: what a page starts with is the page's own.
struct SoundChoices {
  QString volume;
  QString cdVolume;
  int hiSound;
  int load8bit;
  int effects3d;
};

// The lines after the header "// [ Sound Setting ] ".
QStringList soundSection(const SoundChoices& choices);

}  // namespace pages
