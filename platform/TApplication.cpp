#include "platform/TApplication.h"

#include "platform/ErrorReport.h"

#include <QFileInfo>

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationName(Title());
}

QString TApplication::Title()
{
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    name.truncate(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf('.'));
    if (name.isEmpty())
        return name;
    return name.left(1) + name.mid(1).toLower();
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    ErrorReport::Guard([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
