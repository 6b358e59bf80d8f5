// The parts of the result list of plane frames and grillages (node deformations, member
// list, support forces and the lists the plane driver hands over to), and the TH.II mode
// they share. Spatial trusses use the node lists as well.
#pragma once
#include <cstdio>

// TH.II mode of the lists: 0 jobs 1, 5, 6; 1 jobs 2 and 4 (the columns are iterations or
// eigenforms, combination and max/min rows are off); 2 job 3.
int THII_Modus();

// Rows of the node deformations (the caller writes the heading); in the spectrum mode
// (Spektrum_Ersatzlasten 2) the equivalent forces per eigenform.
void Knotenverformungen_drucken(FILE *f);
// Support plus spring forces per node, their sums per case and the node max/min list.
void Lagerkraefte_drucken(FILE *f);
void Knotenkraefte_MaxMin_drucken(FILE *f);
// Under the sums of a load case's result column: a line when the solve could not bring the
// case to its printed digits (the error reached), nothing otherwise.
void Genauigkeit_drucken(FILE *f, int Spalte);
// Member list: member m, or every member for m = 0.
void Stabliste2D_drucken(FILE *f, int m);
// The material and section part of a member header, with the line end.
struct Materialsatz;
void Stabkopf_Querschnitt_drucken(FILE *f, int m, const Materialsatz &Mat);
// While an object lives, the calls of Stabliste2D_drucken member by member form the member
// switches and the list-wide checks once, not once per member.
class Stabliste2D_Lauf {
 public:
  Stabliste2D_Lauf();
  ~Stabliste2D_Lauf();
  Stabliste2D_Lauf(const Stabliste2D_Lauf &) = delete;
  Stabliste2D_Lauf &operator=(const Stabliste2D_Lauf &) = delete;
};
// Start of a list run: the largest utilisation of the design columns back to 0.
void Bemessungslauf_zuruecksetzen();

// Lists the plane driver calls that are written elsewhere.
// Continuous-beam design list of member m: 1 when it listed the member, 0 when the
// member list is to list it.
int Bemessungsliste2D_drucken(FILE *f, int m, int Modus);
void Koppelkraefte2D_drucken(FILE *f);  // coupling forces
// Heading of the coupling-spring forces down to the dotted line (TH.II mode, with the
// max/min rules when MaxMin).
void Koppelfedern_Kopf_drucken(FILE *f, int Modus, bool MaxMin);
void Einflusslinien2D_drucken(FILE *f);     // member deformations and influence lines
void Iterationsverlauf2D_drucken(FILE *f);  // iteration history of the second-order run
