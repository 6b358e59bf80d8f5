// Toolbar pictures of the commands, drawn by the program itself.
#pragma once
#include <QIcon>

// The picture of command id at the button size (32 main toolbar, 24 the others);
// an empty icon for an id without a picture.
QIcon Befehlssymbol(int id, int Groesse);
// The program's icon (a small portal frame on a support).
QIcon Programmsymbol();
