// Qt's own texts (standard buttons, file dialog) in German, as the program speaks.
#pragma once
#include <QString>

class QTranslator;

// Where Qt's German translation file qtbase_de.qm is looked for.
QString Qt_Deutsch_Datei();
// Loads qtbase_de into the translator and installs it in the application; false, with
// nothing installed, when the file is missing or unreadable.
bool Qt_Deutsch_laden(QTranslator &Uebersetzer);
