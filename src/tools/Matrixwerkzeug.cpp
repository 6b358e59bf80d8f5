// Matrix tool: reading the matrix text and file, the checked eigenvalue and linear
// system solutions and their result texts.
#include "tools/Matrixwerkzeug.h"

#include <algorithm>
#include <cmath>

#include "analysis/Arbeitsmatrix.h"
#include "analysis/Eigenloeser.h"
#include "jx_Lib/Allg_fnc.h"
#include "jx_Lib/Kodierung.h"
#include "jx_Lib/Matrizen.h"
#include "model/Zerleger.h"

namespace {

// A final line without a line break still counts, while a trailing break adds no extra entry:
// "a\n\nb" gives "a", "" and "b". Inner empty lines are kept because Matrix_lesen ends the matrix
// at the first one. Dropping '\r' makes files with CR LF endings read the same.
std::vector<std::string> Zeilen_teilen(const std::string &Text) {
  std::vector<std::string> z;
  std::string a;
  for (char c : Text) {
    if (c == '\r') continue;
    if (c == '\n') {
      z.push_back(a);
      a.clear();
    } else {
      a += c;
    }
  }
  if (!a.empty()) z.push_back(a);
  return z;
}

bool leer(const std::string &z) { return z.find_first_not_of(" \t") == std::string::npos; }

// "%8.4f" and four blanks: the columns stay aligned whatever the signs.
std::string Wert(double v) { return Text_formatiert("%8.4f", v) + "    "; }

// Values of a line split at the separators, each token evaluated; false on a faulty token.
bool Werte_lesen(const std::string &Zeile, const char *Trenner, std::vector<double> &Werte) {
  std::string z = Zeile;
  Tok_Werte w{};
  Tok_Texte t;
  Tok_Arten a{};
  Zeile_zerlegen(z, Trenner, w, t, a);
  // Zeilenfehler is shared with the tokenizer, not returned, so callers must put it into their
  // message before the next line is split.
  if (!Zeilenfehler.empty()) return false;
  // w[0] holds the number of tokens and the values start at w[1], so a line with three values
  // copies w[1] to w[3].
  Werte.assign(w.begin() + 1, w.begin() + 1 + int(w[0]));
  return true;
}

}  // namespace

// The row count fixes the order n before any value is evaluated, as each row is checked against it
// and padded to it. A return of 0 has two meanings: with Fehler set a row was refused, with Fehler
// empty there was no row, which the callers report as "Keine Matrix.". After a refusal A still
// holds the rows before the faulty one.
int Matrix_lesen(const std::string &Text, Matrix_Zeilen &A, std::string &Fehler) {
  A.clear();
  Fehler.clear();
  std::vector<std::string> Zeilen;
  for (const std::string &z : Zeilen_teilen(Text)) {
    if (leer(z)) break;  // rows end at the first empty line
    Zeilen.push_back(z);
  }
  const int n = int(Zeilen.size());
  for (int i = 0; i < n; ++i) {
    std::vector<double> w;
    if (!Werte_lesen(Zeilen[i], " ", w)) {
      Fehler = Text_formatiert("Zeile %i: %s", i + 1, Zeilenfehler.c_str());
      return 0;
    }
    if (int(w.size()) > n) {
      Fehler =
          Text_formatiert("Zeile %i hat %i Werte, die Matrix aber nur %i Zeilen.", i + 1, int(w.size()), n);
      return 0;
    }
    // With three rows, the line "1 2" becomes 1 2 0, so the matrix is square from here on.
    w.resize(n, 0.0);
    A.push_back(std::move(w));
  }
  return n;
}

void Matrix_Beispiel(Matrix_Zeilen &A, Matrix_Zeilen &B) {
  const double a[5][5] = {{0.288, -0.24, -0.24, -0.24, -0.24},
                          {0, 5.04, 2.12, 0, 0},
                          {0, 0, 13.52, 4.24, 0.4},
                          {0, 0, 0, 9.28, 0},
                          {0, 0, 0, 0, 0.8}};
  const double b[5][5] = {{1.44, -0.25, -0.1, -0.25, -0.1},
                          {0, 1.667, 0, 0, 0},
                          {0, 0, 0.667, 0, 0.167},
                          {0, 0, 0, 1.667, 0},
                          {0, 0, 0, 0, 0.667}};
  A.assign(5, std::vector<double>(5));
  B.assign(5, std::vector<double>(5));
  // Only the upper triangles of the tables are read, and each value is mirrored: a[0][1] = -0.24
  // fills A[0][1] and A[1][0]. The zeros below the diagonal are placeholders.
  for (int i = 0; i < 5; ++i)
    for (int j = i; j < 5; ++j) {
      A[i][j] = A[j][i] = a[i][j];
      B[i][j] = B[j][i] = b[i][j];
    }
}

// Every early return leaves gerechnet false and puts the reason in Text. The input is checked for
// symmetry and a positive definite B before the solver runs, and the solver's output is checked
// before it is copied to the result.
Matrix_Ergebnis Eigenwerte_rechnen(const std::string &Matrixtext) {
  Matrix_Ergebnis r;
  Matrix_Zeilen A, B;
  const bool Beispiel = Matrixtext.size() < 3;
  if (Beispiel) {
    Matrix_Beispiel(A, B);
  } else {
    std::string Fehler;
    if (Matrix_lesen(Matrixtext, A, Fehler) == 0) {
      r.Text = Fehler.empty() ? "Keine Matrix." : Fehler;
      return r;
    }
    // With B as the unit matrix the general problem A x = λ B x becomes the ordinary A x = λ x.
    B.assign(A.size(), std::vector<double>(A.size(), 0.0));
    for (size_t i = 0; i < A.size(); ++i) B[i][i] = 1;
  }
  const int n = int(A.size());
  // The method needs symmetric matrices and a positive definite B.
  double Groesste = 0;
  // The symmetry tolerance scales with the largest magnitude: the example's 13.52 allows a
  // difference of 1.352e-8. For a zero matrix the limit is 0, which passes because the comparison
  // is strict.
  for (const auto &z : A)
    for (double v : z) Groesste = std::max(Groesste, std::fabs(v));
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if (std::fabs(A[i][j] - A[j][i]) > 1e-9 * Groesste) {
        r.Text = Text_formatiert("Die Matrix ist nicht symmetrisch: a(%i,%i) = %g, a(%i,%i) = %g.", i + 1,
                                 j + 1, A[i][j], j + 1, i + 1, A[j][i]);
        return r;
      }
  {
    // Cholesky test of B.
    Matrix_Zeilen L = B;
    for (int j = 0; j < n; ++j) {
      double d = L[j][j];
      for (int k = 0; k < j; ++k) d -= L[j][k] * L[j][k];
      // Written as a negation so that NaN fails too. In the example the first pivot is 1.44, its
      // root 1.2, and L[1][0] = -0.25 / 1.2 = -0.208; the second pivot is then 1.667 - 0.043 =
      // 1.624.
      if (!(d > 0)) {
        r.Text = "Die Matrix B ist nicht positiv definit.";
        return r;
      }
      L[j][j] = std::sqrt(d);
      for (int i = j + 1; i < n; ++i) {
        double s = L[i][j];
        for (int k = 0; k < j; ++k) s -= L[i][k] * L[j][k];
        L[i][j] = s / L[j][j];
      }
    }
  }
  Arbeitsmatrix a(n), b(n), X(n);
  // The allocation of all three work matrices is checked before any element is touched.
  if (!Arbeitsmatrizen_angelegt({&a, &b, &X})) {
    r.Text = "Zu wenig Speicher.";
    return r;
  }
  // The work matrices count from 1 and Matrix_Zeilen from 0, hence the shift by one.
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      a.m[i][j] = A[i - 1][j - 1];
      b.m[i][j] = B[i - 1][j - 1];
    }
  // One element more than n, since the solver's results are read from index 1; element 0 stays
  // unused.
  std::vector<double> lambda(n + 1, 0.0);
  const int gut = Eigenwerte_Jacobi(n, 1e-7, 100, a.m, b.m, lambda.data(), X.m, true);
  // A return of 1 alone is not enough: each eigenvalue must also differ from the invalid marker
  // and be finite.
  bool gueltig = gut == 1;
  for (int i = 1; i <= n; ++i)
    gueltig = gueltig && lambda[i] != Eigenwert_ungueltig && std::isfinite(lambda[i]);
  if (!gueltig) {
    r.Text = "Die Eigenwertlösung ist gescheitert (keine Konvergenz).";
    return r;
  }
  r.gerechnet = true;
  r.Werte.assign(lambda.begin() + 1, lambda.end());
  r.Vektoren.assign(n, std::vector<double>(n));
  // The eigenvalues form the first text line and the vectors are printed by row with the same
  // format, so each eigenvector stands as a column below its eigenvalue.
  for (int i = 0; i < n; ++i) {
    r.Text += Wert(lambda[i + 1]);
    for (int j = 0; j < n; ++j) r.Vektoren[i][j] = X.m[i + 1][j + 1];
  }
  r.Text += "\n-------\n";
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) r.Text += Wert(r.Vektoren[i][j]);
    r.Text += "\n";
  }
  return r;
}

// The right-hand side is read before the matrix, so when both are faulty its error is the one
// shown. Text is filled on every path, but gerechnet becomes true only after a successful back
// substitution.
Matrix_Ergebnis GlSystem_rechnen(const std::string &Matrixtext, const std::string &rechte_Seite) {
  Matrix_Ergebnis r;
  if (Matrixtext.size() <= 3) {
    r.Text = "Keine Matrix.";
    return r;
  }
  std::vector<double> b;
  for (const std::string &z : Zeilen_teilen(rechte_Seite)) {
    // Blank lines are skipped here, whereas in the matrix text they end the rows.
    if (leer(z)) continue;
    std::vector<double> w;
    if (!Werte_lesen(z, " ", w)) {
      r.Text = "Rechte Seite: " + Zeilenfehler;
      return r;
    }
    // A line may hold several values: "1 2" followed by "3" gives three entries.
    b.insert(b.end(), w.begin(), w.end());
  }
  Matrix_Zeilen A;
  std::string Fehler;
  const int n = Matrix_lesen(Matrixtext, A, Fehler);
  if (n == 0) {
    r.Text = Fehler.empty() ? "Keine Matrix." : Fehler;
    return r;
  }
  // The copy loop below reads b[0] to b[n-1], so the count must match exactly.
  if (int(b.size()) != n) {
    r.Text = Text_formatiert("Die rechte Seite hat %i Werte, die Matrix aber %i Zeilen.", int(b.size()), n);
    return r;
  }
  Arbeitsmatrix a(n);
  if (!Arbeitsmatrizen_angelegt({&a})) {
    r.Text = "Zu wenig Speicher.";
    return r;
  }
  std::vector<double> bb(n + 1), x(n + 1);
  std::vector<int> Folge(n + 1);
  for (int i = 1; i <= n; ++i) {
    bb[i] = b[i - 1];
    for (int j = 1; j <= n; ++j) a.m[i][j] = A[i - 1][j - 1];
  }
  int Defekte = 0;
  // The two solver steps share a.m, bb and Folge, so their order is fixed. Back substitution runs
  // only when the decomposition reported no defects.
  GlSystem_zerlegen(a.m, bb.data(), n, 1e-9, Folge.data(), &Defekte);
  if (Defekte > 0 || GlSystem_rueckwaerts(a.m, bb.data(), n, Folge.data(), x.data()) != 1) {
    r.Text = "Das Gleichungssystem ist singulär.";
    return r;
  }
  r.gerechnet = true;
  r.Werte.assign(x.begin() + 1, x.end());
  for (double v : r.Werte) r.Text += Text_formatiert("%7.3f\n", v);
  return r;
}

bool Matrixdatei_lesen(const std::filesystem::path &Pfad, std::string &Matrixtext, std::string &rechte_Seite,
                       int &Zeilen) {
  Textdatei d;
  // On a failed read the caller's texts and row count stay unchanged, as they are cleared only
  // afterwards.
  if (!Textdatei_lesen(Pfad, d)) return false;
  Matrixtext.clear();
  rechte_Seite.clear();
  Zeilen = 0;
  bool Block = false;
  for (std::string z : d.Zeilen) {
    // Comments as in every input: "//" to the line end, "/*" .. "*/" blocks.
    if (Block) {
      if (z.find("*/") != std::string::npos) Block = false;
      continue;
    }
    if (z.find("/*") != std::string::npos) {
      // The whole line is skipped, and the block stays open only when its end is not on the same
      // line.
      Block = z.find("*/") == std::string::npos;
      continue;
    }
    if (const size_t p = z.find("//"); p != std::string::npos) z.erase(p);
    // Lines left blank by comment removal must not reach Matrixtext, where Matrix_lesen would take
    // them for the end of the matrix.
    if (leer(z)) continue;
    Tok_Werte w{};
    Tok_Texte t;
    Zeile_zerlegen_einfach(z, " ,\t", w, t);
    if (w[0] >= 1 && t[1].find("#R") != std::string::npos) {
      // Token 1 is the marker: "#R 4 5 6" has w[0] = 4, and tokens 2 to 4 go out on one line each.
      for (int i = 2; i <= int(w[0]); ++i) rechte_Seite += t[i] + "\n";
    } else {
      Matrixtext += z + "\n";
      ++Zeilen;
    }
  }
  return true;
}

bool Matrixdatei_schreiben(const std::filesystem::path &Pfad, const std::string &Matrixtext,
                           const std::string &rechte_Seite) {
  Textdatei d;
  for (const std::string &z : Zeilen_teilen(Matrixtext)) d.Zeilen.push_back(z);
  std::string b;
  for (const std::string &z : Zeilen_teilen(rechte_Seite))
    if (!leer(z)) b += (b.empty() ? "" : " ") + z;
  // The line is written even without values; on reading, its single token then adds nothing to the
  // right-hand side.
  d.Zeilen.push_back("#R   " + b);
  return Textdatei_schreiben(Pfad, d) == 1;
}
