// The benchmark's own connection to an office, apart from the program's: it
// writes the limit the export is measured against (the same texts as one
// block through setFormulaArray, then the columns' optimal width) and closes
// the documents between runs; and it starts offices, for how long an office
// takes to start.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace mgbench {

class OfficeClient {
public:
    // Connects to the office accepting on that pipe; empty when none does
    // within the time given.
    static std::unique_ptr<OfficeClient> connect(const QString& pipe, int timeoutMs = 0);
    ~OfficeClient();
    OfficeClient(const OfficeClient&) = delete;
    OfficeClient& operator=(const OfficeClient&) = delete;

    // A new document with the rows (all of equal length) written in one call
    // from its first cell, then the columns fitted; false when it failed.
    bool writeBlock(const std::vector<QStringList>& rows);
    // A new, empty spreadsheet in a window of its own; false when it failed.
    bool openSpreadsheet();
    // Closes every document unsaved; false when it failed.
    bool closeAll();
    // Asks the office to end.
    void terminate();

    QString error() const { return m_error; }

private:
    struct Uno;
    explicit OfficeClient(std::unique_ptr<Uno> uno);
    std::unique_ptr<Uno> m_uno;
    QString m_error;
};

// Starts the office program on its own profile and pipe, in a process group
// of its own, its output in log; the group, or 0 when it did not start.
long long startOffice(const QString& program, const QString& pipe, const QString& profile,
                      const QString& log);
// Ends a process group the benchmark started and removes the pipe it leaves.
void endOffice(long long group, const QString& pipe);

} // namespace mgbench
