// Newmark time stepping of M a + C v + K u = P(t) over the free degrees of freedom, with
// the mass matrix of the model (member masses couple the degrees of freedom of their ends,
// as in the eigen solution). K, C and M are stored by their entries and the step matrix in
// band form: memory and time per step grow with n times the band width.
#pragma once
#include <functional>
#include <vector>

#include "dynamics/Dynamikdaten.h"

// Everything one time-step case needs beside the state vectors.
struct Newmark_Aufgabe {
  int Art = 4;  // dynamic kind 4..8
  double gamma = 0.5, beta = 0.25;
  double h = 0;                                  // integration step [s]
  double Ende = 0;                               // end of the integration (it starts at t = 0) [s]
  double Ausgabe = 0;                            // output step [s]; raised to h when smaller
  const Duennmatrix *K = nullptr, *C = nullptr;  // both rows of each entry
  const Duennmatrix *M = nullptr;                // mass, both rows of each entry
  std::vector<double> u0;    // added to every stored displacement (static solution of kind 4)
  std::vector<double> F;     // load vector of kinds 6 and 7
  std::vector<double> iota;  // direction of the ground motion (kinds 5 and 8)
  // Kinds 5 and 8: M r over the free rows, r the rigid translation of all nodes, supports
  // included; the relative motion u feels -M r times the ground acceleration. Empty: M iota.
  std::vector<double> Mr;
  std::vector<double> T, A;  // record (kinds 5, 8) or shock table (kind 7), rows 1..
  double Omega = 0;          // circular frequency of kind 6
};

struct Newmark_Maxima {
  std::vector<double> Su, Sv, Sa, Sy;  // [1..n]
};

// Called with every stored state: record number 1..r, r, time, load value and the
// displacements o[0..n] (u0 added; relative to the ground for kinds 5 and 8).
using Newmark_Satz = std::function<void(int, int, double, double, const std::vector<double> &)>;

// Number of stored records: the start state and every q-th step, q = Ausgabe / h.
int Newmark_Satzanzahl(const Newmark_Aufgabe &N);
// Steps from the start state u, v to Ende (for kinds 5 and 8 the motion relative to the
// ground, which starts at rest; the ground acceleration of kind 8 is the second difference
// of its displacement record over the step, the ground holding its first value before the
// record and its last after it); u, v, a hold the final state. At the start the
// massless degrees of freedom of u (a zero row of M) are set into static equilibrium with
// the others and a is formed from equilibrium; their acceleration stays 0. Loads and stored
// displacements belong to the same time. Returns 1, or 0 when the step matrix is singular,
// -1 when its band does not fit into memory or the mass of the degrees of freedom that
// carry one is singular (nothing stored then, message in ListeMeldung and shown).
int Zeitschritte_Newmark(const Newmark_Aufgabe &N, std::vector<double> &u, std::vector<double> &v,
                         std::vector<double> &a, const Newmark_Satz &Satz, Newmark_Maxima *Max);
