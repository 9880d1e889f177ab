#include "intro/U_Intro.h"
#include "platform/TApplication.h"
#include "puzzle/U_Kelmora.h"

#include <memory>

int main(int argc, char *argv[])
{
    TApplication application(argc, argv);
    // The first window made is the main window; closing it ends the program.
    auto mainForm = std::make_unique<TForm1>();
    Form1 = mainForm.get();
    auto introDialog = std::make_unique<TIntroDlg>();
    IntroDlg = introDialog.get();
    Form1->show();
    const int result = application.exec();
    IntroDlg = nullptr;
    Form1 = nullptr;
    return result;
}
