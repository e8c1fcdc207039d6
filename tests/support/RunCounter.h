#pragma once

// Counts how often an observation that reads something of a model runs again, for tests of
// change notification: `RunCounter reads([&] { model.value(); }); …; EXPECT_EQ(reads.changes(), 1);`

#include "platform/observation/ObservationToken.h"

#include <QCoreApplication>

namespace borealith::testing {

class RunCounter {
public:
    template <class Read>
    explicit RunCounter(Read read)
        : m_token([this, read] {
              read();
              ++m_runs;
          })
    {}

    // Re-runs so far, after letting queued re-runs happen.
    int changes()
    {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
        return m_runs - 1;
    }

private:
    int m_runs = 0;
    platform::ObservationToken m_token;
};

} // namespace borealith::testing
