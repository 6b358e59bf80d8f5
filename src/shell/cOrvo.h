// The application: start-up of the window program, the about box, the start-up task.
#pragma once
#include <QDialog>
#include <QRect>
#include <QStringList>
#include <functional>
#include <memory>

class CMainFrame;
class CStabwerk;
class QtDienste;

extern QWidget *pHauptfenster;  // the main window while it exists
extern int Bildschirm_Breite;   // screen resolution in pixels
extern int Bildschirm_Hoehe;

// Place of the main window: 100, 60 with 1500 x 960 pixels, cut to the screen area.
QRect Fensterrechteck(const QRect &Bildschirm);

class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget *parent = nullptr);
};
void OnAppAbout(QWidget *Eigner);

// The start-up task as far as the window program does it: runs the task chooser
// (Waehlen drives the dialog instead of the user when given) and names the
// structure type in the title. Opening inputs joins with the file commands.
int Startaufgabe_Fenster(CMainFrame &Rahmen, const std::function<void(CStabwerk &)> &Waehlen = {});

class CCOrvoApp {
 public:
  CCOrvoApp();
  ~CCOrvoApp();
  // Creates the main frame, installs the window-system services, places the window
  // and runs the start-up task; Argumente are the command line without the program.
  int InitInstance(const QStringList &Argumente);
  CMainFrame *Rahmen() const { return rahmen_.get(); }
  // The start-up task run by InitInstance.
  std::function<void(CMainFrame &)> Startaufgabe;

 private:
  std::unique_ptr<QtDienste> dienste_;
  std::unique_ptr<CMainFrame> rahmen_;
};
