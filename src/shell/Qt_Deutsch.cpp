// Qt's German translations, loaded at start.
#include "shell/Qt_Deutsch.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

QString Qt_Deutsch_Datei() {
  return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath)).filePath("qtbase_de.qm");
}

bool Qt_Deutsch_laden(QTranslator &Uebersetzer) {
  if (!Uebersetzer.load(Qt_Deutsch_Datei())) return false;
  // Qt keeps only this pointer, so the caller's translator must stay alive while installed;
  // without an existing application object the install returns false.
  return QCoreApplication::installTranslator(&Uebersetzer);
}
