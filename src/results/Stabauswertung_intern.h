// Internals the member evaluation of plane and spatial members share.
#pragma once

// Rows of solved displacements the evaluation reads: the iteration history under second
// order (and buckling by method 3), else the load columns.
double **Verschiebungsquelle();

// Displacement k of node n in row r of the source; 0 for a node without freedoms.
double Knotenverschiebung(double **Quelle, int r, int n, int k);

// Second-order normal force StabNII[m] the member solution reads for column c, and the load
// column it is to take (second order iterates on the loads of column 1). Dritte_Ordnung is
// the third-order mode (bTHIII): under third order every load step reads its own normal force.
int Normalkraft_II_setzen(int m, int c, int Dritte_Ordnung);

// Max = the largest |Matrix[k][c]| over the points 1..n, at least Max.
void Betragsmaximum(double &Max, double **Matrix, int n, int c);

// The bedding values of member m taken into the picture maxima.
void Bettungsmaxima(int m);

// State at x (member solution of plane Ebene) with the member loads of the load column
// counted Faktor times (a third-order load step): the member solution is linear in the end
// displacements and the loads, so the loads need not be scaled in the model.
void Zustand_mit_Lastfaktor(int Ebene, int m, int Lastfall, double Faktor, double x, const double *p,
                            double *v);

// Factor of the member loads in column c of a third-order run: the load step's factor,
// kept in entry 0 of the displacement row, over the factor the loads are held at.
double Lastfaktor_Laststufe(double **Quelle, int c);

// The member length the member solution reads, replaced for one evaluation (deformed
// third-order geometry) and put back afterwards.
class Laenge_fuer_Auswertung {
 public:
  Laenge_fuer_Auswertung(int m, double L);
  ~Laenge_fuer_Auswertung();
  Laenge_fuer_Auswertung(const Laenge_fuer_Auswertung &) = delete;
  Laenge_fuer_Auswertung &operator=(const Laenge_fuer_Auswertung &) = delete;

 private:
  int m_;
  double alt_;
};
