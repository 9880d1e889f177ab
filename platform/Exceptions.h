// SPDX-FileCopyrightText: 2026 The Kelmora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <stdexcept>

// The failures the program can raise. Each carries the text that the error report shows.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString &message)
        : std::runtime_error(message.toStdString())
    { }
    QString Message() const { return QString::fromStdString(what()); }
};

// An index or a narrowing conversion outside its range.
class ERangeError : public Exception
{
public:
    ERangeError()
        : Exception(QCoreApplication::translate("Exception", "Range check error"))
    { }
};

// A named picture that the built-in set lacks.
class EResNotFound : public Exception
{
public:
    explicit EResNotFound(const QString &name)
        : Exception(
            //: An error report; %1 names one of the program's built-in card pictures.
            QCoreApplication::translate("Exception", "Resource %1 not found").arg(name))
    { }
};

// A named picture that the built-in set holds but that cannot be read.
class EResDamaged : public Exception
{
public:
    explicit EResDamaged(const QString &name)
        : Exception(
            //: An error report; %1 names one of the program's built-in card pictures.
            QCoreApplication::translate("Exception", "Resource %1 is damaged").arg(name))
    { }
};
