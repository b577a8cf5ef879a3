#include "planner/TermsError.h"

#include <utility>

namespace mg::planner {

TermsError::TermsError(QString option, QString message)
    : m_option(std::move(option)), m_message(std::move(message)), m_what(m_message.toUtf8()) {}

} // namespace mg::planner
