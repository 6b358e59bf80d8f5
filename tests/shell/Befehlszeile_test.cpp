// The program's command line: what it asks for, and what it refuses with a reason.
#include "shell/Befehlszeile.h"

#include <gtest/gtest.h>

#include "ablauf/Rechenlauf.h"

namespace {

struct Zeile {
  std::vector<std::string> Argumente;
  std::string Fehler;  // part of the reason; empty: accepted
};

}  // namespace

TEST(Befehlszeile, AcceptedAndRefusedLines) {
  const Zeile Zeilen[] = {
      {{}, ""},
      {{"Rahmen.txt"}, ""},
      {{"-platform", "offscreen", "Rahmen.txt"}, ""},
      {{"--style=fusion"}, ""},
      {{"--rechnen", "a.txt", "--englisch", "--seiten", "a.pdf"}, ""},
      {{"--", "-a.txt"}, ""},
      {{"--rechnen", "a.txt", "--bogus"}, "unbekannte Option --bogus"},
      {{"-x"}, "unbekannte Option -x"},
      {{"--rechnen"}, "--rechnen braucht DATEI"},
      {{"--rechnen", "--englisch"}, "--rechnen braucht DATEI"},
      {{"--rechnen", "a.txt", "--seiten"}, "--seiten braucht AUSGABE.pdf"},
      {{"--rechnen", "a.txt", "b.txt"}, "überzähliges Argument b.txt"},
      {{"a.txt", "b.txt"}, "überzähliges Argument b.txt"},
      {{"--englisch", "a.txt"}, "--englisch gilt nur mit --rechnen"},
      {{"--rechnen", "a.txt", "-style", "fusion"}, "-style gilt nur im Fenster"},
      {{"-platform"}, "-platform braucht einen Wert"},
      // The pages never take the place of the input or of its list; a second value never
      // silently wins over the first.
      {{"--rechnen", "a.txt", "--seiten", "a.txt"}, "--seiten a.txt ist die Eingabedatei"},
      {{"--rechnen", "d/a.TXT", "--seiten", "d/./a_erg.txt"}, "ist die Ergebnisliste"},
      {{"--rechnen", "a.txt", "--seiten", "a.pdf", "--seiten", "b.pdf"}, "--seiten ist zweimal angegeben"},
      {{"--rechnen", "a.txt", "--rechnen", "b.txt"}, "--rechnen ist zweimal angegeben"},
      {{"--rechnen", "a_erg.txt", "--seiten", "a.pdf"}, ""},
  };
  for (const Zeile &z : Zeilen) {
    const Aufruf a = Befehlszeile_lesen(z.Argumente);
    std::string Text;
    for (const std::string &s : z.Argumente) Text += s + " ";
    if (z.Fehler.empty())
      EXPECT_EQ(a.Fehler, "") << Text;
    else
      EXPECT_NE(a.Fehler.find(z.Fehler), std::string::npos) << Text << "-> " << a.Fehler;
  }
  const Aufruf r = Befehlszeile_lesen({"--rechnen", "a.txt", "--englisch", "--seiten", "a.pdf"});
  EXPECT_TRUE(r.rechnen);
  EXPECT_EQ(r.Datei, "a.txt");
  EXPECT_EQ(r.Englisch, 1);
  EXPECT_EQ(r.Seiten, "a.pdf");
  const Aufruf f = Befehlszeile_lesen({"-platform", "offscreen", "Rahmen.txt"});
  EXPECT_FALSE(f.rechnen);
  EXPECT_EQ(f.Datei, "Rahmen.txt");
  EXPECT_EQ(f.Fenstersystem, (std::vector<std::string>{"-platform", "offscreen"}));
  EXPECT_TRUE(Befehlszeile_lesen({"--help"}).Hilfe);
  EXPECT_TRUE(Befehlszeile_lesen({"-h", "--bogus"}).Fehler.empty() == false);
  // Every option of the table is in the usage text.
  for (const Programmoption &o : Programmoptionen())
    EXPECT_NE(Aufruf_Text().find(o.Name), std::string::npos) << o.Name;
  // So is every exit code of the calculation command.
  for (int k = Rechenlauf_fertig; k <= Rechenlauf_Schreibfehler; ++k)
    EXPECT_NE(Aufruf_Text().find("mit " + std::to_string(k) + ","), std::string::npos) << k;
}
