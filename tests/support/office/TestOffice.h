// A LibreOffice of the test's own: headless, on a profile and a pipe in a
// temporary folder, in a process group of its own that stop() ends. Its
// output goes to <name>.office.log in the working folder (the test's build
// folder under ctest) and is kept there. The test reads the office's
// spreadsheets back through a connection of its own, apart from the one the
// program under test makes.
#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <sys/types.h>
#include <thread>

namespace mgtest {

class TestOffice {
public:
    struct Cell {
        enum class Kind { Empty, Value, Text, Formula };
        Kind kind = Kind::Empty;
        double value = 0.0;
        QString text;
    };
    struct Document {
        QString url; // empty while never saved
        bool modified = false;
        bool visible = false;     // its window
        QList<QList<Cell>> cells; // the first rows and columns, row by row
        QList<int> columnWidths;  // as found, in 1/100 mm
        QList<int> optimalWidths; // the same columns fitted afresh by the office

        // Each column as wide as its content needs: its width is the fresh
        // fit's, less one margin common to all columns (the object model's
        // AutoFit leaves out the margin that the optimal-width property adds).
        bool columnsFitted() const;
    };

    explicit TestOffice(const QString& name);
    ~TestOffice();
    TestOffice(const TestOffice&) = delete;
    TestOffice& operator=(const TestOffice&) = delete;

    // Starts the office under a locale (its LANG and LC_ALL) and waits until
    // it accepts on its pipe; false (and error()) when it does not.
    bool start(const QString& locale = QStringLiteral("en_US.UTF-8"));
    // Ends the office's whole process group.
    void stop();
    // Ends the office at once, as a crash would.
    void kill();
    bool isRunning();
    // After a failed call: whether the office ended, given a while to do so
    // (a crashing office first writes its report).
    bool hasEnded(int waitMs = 10000);

    QString error() const { return m_error; }
    QString log() const;
    QString program() const { return m_program; }
    QString pipe() const { return m_pipe; }
    QString profile() const { return m_profile.path(); }

    // Points the program's automation at this office: its profile and the
    // pipe given (its own by default). Unless asked to start one, automation
    // gets an office program that does not exist, so that an office gone
    // missing never has another started in its place outside the test's control.
    // HeadlessOfficeProgram has the program start the office itself, headless,
    // its output going to this office's log; attach() then takes it over.
    enum class Start { Never, OfficeProgram, HeadlessOfficeProgram };
    void useForAutomation(const QString& pipe = {}, Start start = Start::Never) const;
    // Connects to an office the program started (HeadlessOfficeProgram), so
    // that the test reads it back and stop() ends it.
    bool attach();

    // Every open spreadsheet document with its first rows x columns cells;
    // reading also fits those columns afresh, to compare with the widths found.
    std::optional<QList<Document>> spreadsheets(int rows, int columns);

    // The values of formulas in the office's own English syntax (";" between
    // arguments, "." decimals), each in a cell of a new hidden spreadsheet that
    // is closed afterwards; NaN for a formula that gives an error. Nothing
    // (and error()) when the office fails.
    std::optional<QList<double>> evaluate(const QStringList& formulas);
    // What the office makes of texts typed into the cells A1, A2, ... of a
    // new document, under its own locale (the cells' FormulaLocal), read as
    // spreadsheets() reads cells; the document is closed again.
    std::optional<QList<Cell>> typeIn(const QStringList& texts);
    // Closes every spreadsheet document, as a user closing its window would.
    bool closeSpreadsheets();
    // Protects (or unprotects) the first sheet of every spreadsheet document.
    bool protectSheets(bool protect);

private:
    QString logPath() const; // the office's output, in the test's working folder
    struct Connection;

    bool connect(const std::function<bool()>& alive);
    QString headlessProgram() const;
    QString headlessProgramPath() const; // where headlessProgram writes it
    void watch();
    void closeDocumentsAndTerminate();
    void watchLog(const QString& path, qint64 from, pid_t group);

    QString m_name;
    QString m_program; // MARROWGATE_OFFICE when the test began, or soffice
    QString m_pipe;
    QTemporaryDir m_profile;
    QProcess m_process;
    QString m_error;
    std::unique_ptr<Connection> m_connection;
    pid_t m_watcher = 0; // the group that ends the office should the test die first
    std::thread m_logWatch;
    std::atomic<bool> m_watchingLog{false};
    int m_starts = 0;
    pid_t m_attached = 0; // the group of an office the program started
};

} // namespace mgtest
