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

// Installs the window side of the start-up task on the frame: the task chooser (driven
// by Waehlen instead of the user when given) and the window title.
void Startaufgabe_einrichten(CMainFrame &Rahmen, const std::function<void(CStabwerk &)> &Waehlen = {});
// Installs it and runs the start-up task.
int Startaufgabe_Fenster(CMainFrame &Rahmen, const std::function<void(CStabwerk &)> &Waehlen = {});

class CCOrvoApp {
 public:
  CCOrvoApp();
  ~CCOrvoApp();
  // Creates the main frame, installs the window-system services, places the window,
  // runs the first request pass (the program's initialisation) and then the start-up
  // task, or opens the input named on the command line (Argumente, without the
  // program) instead.
  int InitInstance(const QStringList &Argumente);
  CMainFrame *Rahmen() const { return rahmen_.get(); }
  // The start-up task run by InitInstance when no input is named.
  std::function<void(CMainFrame &)> Startaufgabe;

 private:
  std::unique_ptr<QtDienste> dienste_;
  std::unique_ptr<CMainFrame> rahmen_;
};
