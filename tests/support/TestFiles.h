// Files the tests make and read back.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace mgtest {

// Writes the bytes, failing the test when they cannot all be written.
inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The file's bytes; a marker no test writes when it cannot be read.
inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace mgtest
