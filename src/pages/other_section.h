// The other settings the page collects, and the lines of the file's section.
#pragma once

#include <QString>
#include <QStringList>

namespace pages {

// Value widgets' values as value texts, lists as positions (-1: none chosen).
// Read from the page's controls: what a page starts with is the page's own.
struct OtherChoices {
  QString name;        // as typed
  QString serverName;  // as typed
  int consoleMessages;
  int centerId;
  QString deathNoticeTime;
  int fastSwitch;
  QString sayTextTime;
  int radar;
  int netGraph;
  int autoAim;
  int zoomCrosshair;
  int showFps;
  int connection;
  int menu;
  int red, green, blue;
};

// The connection types of "Соединение" and the rate each writes.
struct Connection {
  const char* item;  // UTF-8
  const char* rate;
};
extern const Connection kConnections[8];

// The lines after the header "// [ Othen Setting ] ".
QStringList otherSection(const OtherChoices& choices);

}  // namespace pages
