// Small readers and text helpers of the tokenizer's library.
#include "model/Zeilendienste.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "model/Zerleger.h"

namespace {

int Ganzzahl(double v) {
  if (!std::isfinite(v) || v <= double(INT_MIN) - 1.0 || v >= double(INT_MAX) + 1.0) return 0;
  return static_cast<int>(v);
}

}  // namespace

// Shared base of the number readers below. All five slots are zeroed first, so missing values and
// a failed read leave 0. Local token buffers receive the line. tw[0] holds the count and the
// values start at tw[1]: a line "3 4" gives w = 3, 4, 0, 0, 0.
int Zahlen_lesen(FILE *f, double (&w)[5]) {
  for (double &x : w) x = 0;
  Tok_Werte tw{};
  Tok_Texte tt;
  Tok_Arten ta{};
  std::string Z;
  if (!Zeile_lesen(f, nullptr, 1, " ,\r\n", tw, tt, ta, Z)) return 0;
  const int n = static_cast<int>(tw[0]);
  for (int i = 1; i <= 5 && i <= n; ++i) w[i - 1] = tw[i];
  return 1;
}

int Zahl_lesen(FILE *f, double &a) {
  double w[5];
  const int r = Zahlen_lesen(f, w);
  a = w[0];
  return r;
}

// A fraction is cut without a message, 2.9 to 2, unlike Tok_I, which marks the line faulty.
int Ganzzahl_lesen(FILE *f, int &a) {
  double w[5];
  const int r = Zahlen_lesen(f, w);
  a = Ganzzahl(w[0]);
  return r;
}

int Zwei_Zahlen_lesen(FILE *f, double &a, double &b) {
  double w[5];
  const int r = Zahlen_lesen(f, w);
  a = w[0], b = w[1];
  return r;
}

int Zwei_Ganzzahlen_lesen(FILE *f, int &a, int &b) {
  double w[5];
  const int r = Zahlen_lesen(f, w);
  a = Ganzzahl(w[0]), b = Ganzzahl(w[1]);
  return r;
}

// The outputs are written even when the result is 0, so a caller's preset values do not survive a
// failed read.
int Drei_Zahlen_lesen(FILE *f, double &a, double &b, double &c) {
  double w[5];
  const int r = Zahlen_lesen(f, w);
  a = w[0], b = w[1], c = w[2];
  return r;
}

int Drei_Ganzzahlen_lesen(FILE *f, int &a, int &b, int &c) {
  double w[5];
  const int r = Zahlen_lesen(f, w);
  a = Ganzzahl(w[0]), b = Ganzzahl(w[1]), c = Ganzzahl(w[2]);
  return r;
}

int Vier_Zahlen_lesen(FILE *f, double &a, double &b, double &c, double &d) {
  double w[5];
  const int r = Zahlen_lesen(f, w);
  a = w[0], b = w[1], c = w[2], d = w[3];
  return r;
}

int Vier_Ganzzahlen_lesen(FILE *f, int &a, int &b, int &c, int &d) {
  double w[5];
  const int r = Zahlen_lesen(f, w);
  a = Ganzzahl(w[0]), b = Ganzzahl(w[1]), c = Ganzzahl(w[2]), d = Ganzzahl(w[3]);
  return r;
}

int Fuenf_Ganzzahlen_lesen(FILE *f, int &a, int &b, int &c, int &d, int &e) {
  double w[5];
  const int r = Zahlen_lesen(f, w);
  a = Ganzzahl(w[0]), b = Ganzzahl(w[1]), c = Ganzzahl(w[2]), d = Ganzzahl(w[3]), e = Ganzzahl(w[4]);
  return r;
}

int Taste_abwarten(const char *Frage, FILE *ein, FILE *aus) {
  if (Frage && aus) {
    std::fputs(Frage, aus);
    // The question may lack a line end, so it is flushed before the input blocks.
    std::fflush(aus);
  }
  return ein ? std::fgetc(ein) : EOF;
}

void Meldung_ausgeben(const char *Frage, const std::string &Text, FILE *aus) {
  if (!aus) return;
  if (Frage) std::fputs(Frage, aus);
  std::fprintf(aus, "%s  \n", Text.c_str());
}

double Zahl_abfragen(const char *Frage, FILE *ein, FILE *aus) {
  if (Frage && aus) {
    std::fputs(Frage, aus);
    std::fflush(aus);
  }
  double x = 0;
  if (!ein || std::fscanf(ein, "%lf", &x) != 1) return 0;
  return x;
}

// Overwrites the shared token buffers, so the tokens of an earlier line are gone afterwards.
int Text_zerlegen(const std::string &Text) {
  std::string Kopie = Text;
  if (!Zeile_zerlegen(Kopie, " \n", Tok_Wert, Tok_Text, Tok_Art)) return 0;
  return static_cast<int>(Tok_Wert[0]);
}

// Cuts at the first CR or LF, then strips spaces but not tabs: "  ab \r\n" becomes "ab" and
// returns 2.
int Beidseitig_trimmen(std::string &Text) {
  const size_t Ende = Text.find_first_of("\r\n");
  if (Ende != std::string::npos) Text.erase(Ende);
  const size_t a = Text.find_first_not_of(' ');
  if (a == std::string::npos) {
    Text.clear();
    return 0;
  }
  Text.erase(0, a);
  Text.erase(Text.find_last_not_of(' ') + 1);
  return static_cast<int>(Text.size());
}

int Zeichen_suchen(const std::string &Text, char Zeichen) {
  const size_t k = Text.find(Zeichen);
  return k == std::string::npos ? -1 : static_cast<int>(k);
}

void Exponent_schuetzen(std::string &Text) {
  // Starts at 1 because each test looks at the preceding character. "1.5E3" becomes "1.5!3", while
  // a leading E or a lower-case e stays.
  for (size_t i = 1; i < Text.size(); ++i)
    if (Text[i] == 'E' && (std::isdigit(static_cast<unsigned char>(Text[i - 1])) || Text[i - 1] == '.'))
      Text[i] = '!';
}

int Text_ersetzen(std::string &Text, const std::string &Alt, const std::string &Neu) {
  // An empty search text would match at position 0 and insert Neu there.
  if (Alt.empty()) return 0;
  const size_t k = Text.find(Alt);
  if (k == std::string::npos) return 0;
  // Replaces the first occurrence only.
  Text.replace(k, Alt.size(), Neu);
  return 1;
}

double strtodd(const std::string &Text, FILE *aus) {
  if (aus) std::fprintf(aus, "in strtodd  %s\n", Text.c_str());
  double x = 0;
  // Reads a leading number, so "12abc" gives 12.
  if (std::sscanf(Text.c_str(), "%lf", &x) != 1) x = 0;
  if (aus) std::fprintf(aus, "%s %lf\n", Text.c_str(), x);
  return x;
}
