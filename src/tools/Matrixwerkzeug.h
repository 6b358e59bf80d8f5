// Matrix tool: eigenvalues and eigenvectors of A x = λ B x and the solution of
// A x = b, from the matrix text of the dialog or a matrix file.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

using Matrix_Zeilen = std::vector<std::vector<double>>;  // rows 0..n-1

// Rows of the matrix text up to the first empty line, each split at blanks, its
// tokens evaluated as expressions. 0 and Fehler set for a row with more values than
// the matrix has rows or a faulty token; fewer values leave zeros.
int Matrix_lesen(const std::string &Text, Matrix_Zeilen &A, std::string &Fehler);

// Eigenvalues of the text's matrix (B the unit matrix), or of the built-in 5 x 5
// example when the text is shorter than 3 characters. The result text holds the
// eigenvalues in one line, a ruler and the eigenvectors row by row; or, when
// nothing could be computed, a German reason.
struct Matrix_Ergebnis {
  bool gerechnet = false;
  std::string Text;           // results or the reason
  std::vector<double> Werte;  // eigenvalues ascending, or the solution x
  Matrix_Zeilen Vektoren;     // eigenvectors as columns: Vektoren[row][column]
};
Matrix_Ergebnis Eigenwerte_rechnen(const std::string &Matrixtext);
// Solution of A x = b with b one value per line; "%7.3f" per line.
Matrix_Ergebnis GlSystem_rechnen(const std::string &Matrixtext, const std::string &rechte_Seite);

// Built-in example of the eigenvalue task (symmetric A and positive definite B).
void Matrix_Beispiel(Matrix_Zeilen &A, Matrix_Zeilen &B);

// Matrix file: "#R" lines hold right-hand-side values, every other meaningful line
// is a row. Matrixtext and rechte_Seite get one line each ("\n"). False when not
// readable.
bool Matrixdatei_lesen(const std::filesystem::path &Pfad, std::string &Matrixtext, std::string &rechte_Seite,
                       int &Zeilen);
// Writes the matrix text and the line "#R   b1 b2 ..."; false when the write failed.
bool Matrixdatei_schreiben(const std::filesystem::path &Pfad, const std::string &Matrixtext,
                           const std::string &rechte_Seite);
