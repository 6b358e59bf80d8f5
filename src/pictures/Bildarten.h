// Picture quantities of the single result picture and how the picture switches of the
// sheet map onto them.
#pragma once

// Picture quantity `Art` of a single picture.
constexpr int Art_System = 0;        // quantity 0: system picture
constexpr int Art_N = 1;             // quantity 1: normal force (grillage torsion moment)
constexpr int Art_Q = 2;             // quantity 2: shear force Q (3D frame Qz)
constexpr int Art_M = 3;             // quantity 3: moment M (3D frame My)
constexpr int Art_Biegelinie = 5;    // quantity 5: deflection, eigenform, influence line
constexpr int Art_phi = 7;           // quantity 7: rotation or bedding moment (3D frame Mt)
constexpr int Art_w = 8;             // quantity 8: deflection w or bedding pressure (3D frame Qy)
constexpr int Art_u = 9;             // quantity 9: displacement u, theta or tangential bedding (3D frame Mz)
constexpr int Art_Lasten = 10;       // quantity 10: loads and node forces
constexpr int Art_Stabilitaet = 11;  // quantity 11: stability diagram

// The envelope case of the pictures.
constexpr int Grenzlinienfall = 999;

// Quantity of the picture switch Bild_ein[k] (k = 1 .. 11); -1 outside.
constexpr int Art_der_Bildart(int k) {
  constexpr int Art[12] = {-1,      Art_System, Art_Lasten, Art_N,      Art_Q,          Art_M, Art_Biegelinie,
                           Art_phi, Art_w,      Art_u,      Art_Lasten, Art_Stabilitaet};
  return k >= 1 && k <= 11 ? Art[k] : -1;
}
// Quantity of the kind of picture mode 2 (Bild_Art 1 .. 8); -1 outside.
constexpr int Art_der_Bildwahl(int k) {
  constexpr int Art[9] = {-1, Art_Lasten, Art_N, Art_Q, Art_M, Art_Biegelinie, Art_phi, Art_w, Art_u};
  return k >= 1 && k <= 8 ? Art[k] : -1;
}
