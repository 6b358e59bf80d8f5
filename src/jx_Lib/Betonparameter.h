// Parameters of a concrete strength class after DIN 1045-1 (C12 to C100) and the
// stress of a compressive strain under the three material laws.
#pragma once

// Stresses and moduli in N/mm2 (= MN/m2), strains as plain numbers, compression
// negative. A fresh record holds zeros.
class Betonwerte {
 public:
  double Ecm = 0;       // modulus of elasticity
  double fck = 0;       // characteristic compressive strength
  double fcm = 0;       // mean compressive strength
  double fcd = 0;       // design strength of the parabola-rectangle law
  double fctm = 0;      // mean tensile strength
  double fctk_005 = 0;  // 5 % fractile of the tensile strength
  double fctk_095 = 0;  // 95 % fractile of the tensile strength
  double eps_c1 = 0;    // strain at the peak stress (nonlinear law)
  double eps_c1u = 0;   // ultimate strain of the nonlinear law
  double eps_c2 = 0;    // strain at the start of the plateau (parabola-rectangle)
  double eps_c2u = 0;   // ultimate strain of the parabola-rectangle law

  // Fills the record for the class fck (12, 16, 20, 25, ..., 50, 55, 60, 70, 80,
  // 90, 100) with the divisor g (1 for the class values, a partial safety factor
  // for design values). Returns 1; 0 for a class without a row in the strain
  // table or g <= 0, with the record emptied; the caller reports it.
  int setzen(int Klasse, double g);
  // Stress of the strain eps under law 1 (linear), 2 (parabola-rectangle) or 3
  // (nonlinear); 0 for eps >= 0, another law or an empty record.
  double Spannung(double eps, int Gesetz) const;
};
