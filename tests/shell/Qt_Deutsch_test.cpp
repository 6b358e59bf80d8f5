// Qt's own buttons and dialog texts speak German once the program's start has loaded
// Qt's translations.
#include "shell/Qt_Deutsch.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include "Qt_App.h"
#include "jx_Lib/Toolbox.h"
#include "jx_Lib/ui/QtDienste.h"

namespace {

QString ohne_Kuerzel(QString Text) { return Text.remove('&'); }

// The translator lives for one test only, so other tests see Qt as it comes.
class QtDeutsch : public ::testing::Test {
 protected:
  void SetUp() override {
    Qt_App();
    if (!QFileInfo::exists(Qt_Deutsch_Datei()))
      GTEST_SKIP() << "Qts deutsche Übersetzung fehlt: " << Qt_Deutsch_Datei().toStdString()
                   << " (Paket qt6-translations-l10n, scripts/install-deps.sh installiert es)";
    ASSERT_TRUE(Qt_Deutsch_laden(Uebersetzer));
  }
  void TearDown() override { QCoreApplication::removeTranslator(&Uebersetzer); }
  QTranslator Uebersetzer;
};

}  // namespace

TEST_F(QtDeutsch, MessageBoxesOfTheProgramShowGermanButtons) {
  struct Fall {
    int Art;
    std::vector<std::pair<QMessageBox::StandardButton, QString>> Knoepfe;
  };
  const Fall Faelle[] = {
      {Meldung_Frage, {{QMessageBox::Yes, "Ja"}, {QMessageBox::No, "Nein"}}},
      {Meldung_Fatal, {{QMessageBox::Yes, "Ja"}, {QMessageBox::No, "Nein"}}},
      {Meldung_Warnung, {{QMessageBox::Ok, "OK"}}},
  };
  for (const Fall &f : Faelle) {
    auto Box = Meldungsbox_bauen(nullptr, f.Art, "Achtung", "Eingabe speichern?");
    ASSERT_TRUE(Box) << f.Art;
    for (const auto &[Knopf, Text] : f.Knoepfe) {
      ASSERT_TRUE(Box->button(Knopf)) << f.Art;
      EXPECT_EQ(ohne_Kuerzel(Box->button(Knopf)->text()).toStdString(), Text.toStdString()) << f.Art;
    }
  }
}

TEST_F(QtDeutsch, DialogButtonsAndTheFileDialogSpeakGerman) {
  QDialogButtonBox Leiste(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Save);
  EXPECT_EQ(ohne_Kuerzel(Leiste.button(QDialogButtonBox::Cancel)->text()).toStdString(), "Abbrechen");
  EXPECT_EQ(ohne_Kuerzel(Leiste.button(QDialogButtonBox::Save)->text()).toStdString(), "Speichern");
  // Qt's own file dialog, as the program's open and save commands show it.
  QFileDialog Dialog(nullptr, "Öffnen");
  Dialog.setOption(QFileDialog::DontUseNativeDialog);
  auto *Suchen = Dialog.findChild<QLabel *>("lookInLabel");
  ASSERT_TRUE(Suchen);
  EXPECT_EQ(ohne_Kuerzel(Suchen->text()).toStdString(), "Suchen in:");
}
