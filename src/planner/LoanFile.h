// A loan file: a LoanDocument kept as versioned JSON (docs/loan-file.md
// describes every key). Writing gives indented text in a fixed key order,
// with dot decimals and ISO days, so that files compare line by line.
// Reading is strict, as a file may come from anywhere: anything but the
// layout written here is refused with a LoanFileError naming the key at
// fault. Whether the terms fit the loan is left to the loan model, which
// checks them when the loan is made, as it does for the command line's.
#pragma once

#include "planner/LoanDocument.h"

#include <QByteArray>
#include <QString>
#include <exception>

namespace mg::planner {

inline constexpr int kLoanFileVersion = 1;
// The largest file a reader takes: far beyond any loan (10000 extras take
// under 1 MiB), small enough to hold in memory.
inline constexpr qint64 kLargestLoanFile = qint64(16) * 1024 * 1024;
// The extras a file may hold: the planner window keeps no more.
inline constexpr int kMostLoanFileExtras = 10000;
// The largest magnitude of any number in a file; beyond it cents are lost.
inline constexpr double kLargestLoanFileNumber = 1e15;

class LoanFileError : public std::exception {
public:
    enum class Kind {
        Unreadable,   // the file cannot be opened or read
        Damaged,      // not a loan file, or a value of the wrong type or range
        NewerVersion, // made by a newer Marrowgate
        UnknownField  // a key this version does not know
    };

    // where: the key path at fault ("terms.rateChanges[2].rate"), empty when
    // it is the file as a whole.
    LoanFileError(Kind kind, QString where, QString message);

    Kind kind() const noexcept { return m_kind; }
    const QString& where() const noexcept { return m_where; }
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    QString m_where;
    QString m_message;
    QByteArray m_what;
};

// The document as a loan file's text, UTF-8. Raises a LoanFileError (Damaged)
// when the document holds a value that reading would refuse (a number that is
// not finite or too large, a count out of range), so that every file written
// opens again and gives back an equal document.
QByteArray loanFileText(const LoanDocument& document);

// The document a loan file's bytes hold; raises a LoanFileError otherwise.
// Extras come back without the text they were typed as.
LoanDocument readLoanFile(const QByteArray& bytes);

// The same for the file at path, read no further than kLargestLoanFile; a
// file that cannot be read is Unreadable. Every message names the file.
LoanDocument readLoanFileAt(const QString& path);

} // namespace mg::planner
