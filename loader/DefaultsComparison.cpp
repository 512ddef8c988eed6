#include "DefaultsComparison.h"

#include "ChangeRecorder.h"
#include "DocumentComparison.h"
#include "MdlRulesINI.h"
#include "WeaponsComparison.h"

DefaultsComparison::DefaultsComparison(ChangeRecorder &changes) : m_changes(changes) {}

void DefaultsComparison::Compare() const
{
    using namespace MdlRulesINI;
    // The weapons follow the aircraft that the filling recorded last.
    WeaponsComparison(m_changes).Compare();
    m_changes.AddDifferences(
        DocumentComparison({WorkLines, WorkIndex}, {DefLines, DefIndex}).PageValueDifferences());
}
