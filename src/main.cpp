// SPDX-FileCopyrightText: 2026 The Движение тел developers
// SPDX-License-Identifier: MIT
#include "Form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The style is set before Form1 is built, because its EngravedCaptionStyle takes the
    // application style's name at construction and so wraps Fusion.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.DvizhenieTel"));
    Form1 window;
    window.show();
    return QApplication::exec();
}
