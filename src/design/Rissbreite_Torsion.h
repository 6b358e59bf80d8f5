// Crack-width and torsion checks of a rectangular section after the old DIN 1045 (classes
// B, steels BSt), each writing a formatted printout into a line list.
#pragma once
#include <string>
#include <vector>

// b, d, d1, d2 cm; N kN, M kNm; As1, As2 cm²; sig_s N/mm²; ds1, ds2, wk mm.
// 0 after a complete printout, 1 when the load of cases 5 and 6 is not carried (or the
// case is unknown).
int Rissbreite_nachweisen(std::vector<std::string> &Zeilen, const std::string &Position, char Art, int Klasse,
                          int Stahl, double b, double d, double d1, double d2, double N, double M, double As1,
                          double As2, double e_d, double sig_s, double ds1, double ds2, double wk, int Fall,
                          int Unbenutzt1, double Unbenutzt2, double f1, double f2);

// b, d, b', d' in m, MT in kNm. Returns 1.
int Torsion_nachweisen(std::vector<std::string> &Zeilen, const std::string &Position, int Klasse, int Stahl,
                       double b, double d, double bs, double ds, double MT);

// Saint-Venant's series for a rectangle b <= d (m): torsion constant IT (m^4) and the
// factor T with the largest shear stress tau = 8 MT T / IT.
void Torsion_Rechteck(double b, double d, double &IT, double &T);

int Beiwerte_bestimmen(double x, int Fall, int Art, int Stufe, int Verschiebung, double &c1, double &c2);
