// Fuzzes the reading of a loan file: any bytes either give a document or a
// LoanFileError with its message; a document read is written again, and that
// text reads back to a document that is written as the very same text, so
// that what a file opens as is what it saves as. Anything else aborts.
#include "planner/LoanFile.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace Qt::StringLiterals;

[[noreturn]] void fail(const char* what, const QByteArray& input) {
    std::fprintf(stderr, "loan_file: %s for:\n%s\n", what, input.constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    mg::planner::LoanDocument document;
    try {
        document = mg::planner::readLoanFile(input);
    } catch (const mg::planner::LoanFileError& error) {
        if (error.message().isEmpty())
            fail("a refusal without a message", input);
        return 0;
    }
    try {
        const QByteArray written = mg::planner::loanFileText(document);
        if (mg::planner::loanFileText(mg::planner::readLoanFile(written)) != written)
            fail("a document that is not written the same after a round trip", input);
    } catch (const mg::planner::LoanFileError& error) {
        fail(qPrintable(u"a document read that cannot be written: "_s + error.message()), input);
    }
    return 0;
}
