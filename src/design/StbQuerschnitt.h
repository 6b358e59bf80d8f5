// The record of one reinforced-concrete section with its task and results, as the
// bending design, the section tool and the stress-strain engine's transfer share it.
#pragma once
#include <array>
#include <string>

// Lengths m, areas m², forces kN, moments kNm, stresses MN/m², strains plain numbers;
// compression negative; a positive moment puts the bottom in tension.
struct StbQuerschnitt {
  std::array<std::string, 4> Texte;  // free texts (slenderness verdict and moment line)
  char Betonart = 'C';               // 'C' DIN 1045-1, 'B' old DIN 1045, 'V' DIN 1045-1 mean values
  int Gesetz = 2;                    // concrete law handed to the stress-strain engine (1, 2, 3)
  int Betonklasse = 0;               // fck for 'C' and 'V', the B number for 'B'
  int Stahl = 500;                   // reinforcing steel grade, 500 or 420
  int Modus = 0;
  int Stuetzenart = 0;  // column kind (slenderness check)
  int Form = 5;         // 1 T top flange, 2 T bottom flange, 3 I, 4 circle, 5 rectangle, 6 plate, 7 trapezoid
  int Aufgabe = 0;      // task code of the design
  int xd_Grenze = 0;    // x/d limit code
  double b = 0, h = 0;  // width (web) and height; the circle's diameter
  double b_oben = 0, h_oben = 0;    // top width and top flange thickness
  double b_unten = 0, h_unten = 0;  // bottom width and bottom flange thickness
  double b_min = 0;                 // smallest width (crack control)
  double d2 = 0;                    // As2 from the top edge
  double d1 = 0;                    // As1 from the bottom edge; the circle's ring from the surface
  double d1s = 0;                   // As1' from the bottom edge
  double d2s = 0;                   // As2' from the top edge
  double d3 = 0;                    // As3 from the bottom edge
  double ds = 0;                    // outer bars from the side faces
  double xd = 0;                    // result x/d
  double As[5] = {0, 0, 0, 0, 0};   // As2, As1 (circle: the whole ring), As1', As2', As3
  double NEd = 0, MEd = 0, MEd2 = 0, M0Ed = 0, MEd_Bem = 0;
  double VEd = 0, TEd = 0;
  double rho_max = 0;  // largest total reinforcement ratio
  double Gamma = 1.0;  // global safety factor: given (> 0) or following the strains (<= 0); result
  double gamma_c = 1.5, gamma_s = 1.15;
  double eps_c = 0, eps_s1 = 0, sig_c = 0, sig_s = 0;
  double ds_Grenze = 0, s_Grenze = 0;
  double phi = 0, Wert2 = 0, beta_t = 0;
  double Ac = 0, Ic = 0, Ecm = 0;
  double Mcr_pos = 0, Mcr_neg = 0;
  double sk = 0;  // buckling length
};
