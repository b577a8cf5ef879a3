// A stand-in for the spreadsheet application in tests: it takes the
// factory's place, answers every member with a new object, and keeps the
// exact sequence of calls made on its objects, with the member names and the
// arguments' types and values. A test can have chosen calls fail.
//
// A transcript line names each object by how it was reached, so a sequence
// reads like the code that made it:
//   create Excel.Application
//   Excel.Application: get Workbooks
//   Excel.Application.Workbooks: call Add()
//   Excel.Application.Workbooks.Add(): get ActiveSheet
//   Excel.Application.Workbooks.Add().ActiveSheet: get Cells(short 1, int 2)
//   Excel.Application.Workbooks.Add().ActiveSheet.Cells(short 1, int 2): set = QString "Date"
#pragma once

#include "base/Failure.h"
#include "platform/automation/AutomationFactory.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

namespace mg::test {

class RecordingAutomation {
public:
    enum class Kind { Create, Get, Set, Call };

    struct Call {
        Kind kind = Kind::Get;
        QString target; // the object's name; empty for a creation
        QString member; // the program identifier of a creation; empty for the default property
        QVariantList args;
        QVariant value; // what a Set assigned
        bool failed = false;

        // One transcript line, a failed call marked " -> failed".
        QString toString() const;
        // The name of the object the call gave.
        QString resultName() const;

    private:
        QString memberText() const;
    };

    // Installs itself as the factory's creator; the destructor restores the platform's.
    RecordingAutomation();
    ~RecordingAutomation();
    RecordingAutomation(const RecordingAutomation&) = delete;
    RecordingAutomation& operator=(const RecordingAutomation&) = delete;

    QStringList transcript() const;
    void clear();

    // Calls that match fail with the failure given, still being recorded.
    void failWhen(std::function<bool(const Call&)> match, const Failure& failure);

    // How many of its objects someone still holds.
    int liveObjects() const;

    // Renders an argument or value with its type: short 1, int 2, QString "x".
    static QString describe(const QVariant& value);

private:
    struct State;
    class Object;
    std::shared_ptr<State> m_state;
};

} // namespace mg::test
