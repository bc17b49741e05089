#pragma once

#include "platform/classes/errors.h"
#include "support/database_test.h"
#include "support/report_preview.h"

#include <utility>

namespace stkbas {

/// Keeps the failures that would be shown as messages. A test must take all that it causes.
class ReportTest : public DatabaseTest, private ERRORCLASS {
protected:
    ~ReportTest() override
    {
        ErrorsInUse = usualErrors_;
        EXPECT_THAT(failures_, testing::IsEmpty());
    }

    std::optional<PreviewContent> previewOf(std::function<void()> printing)
    {
        start(std::move(printing));
        return openPreview();
    }

    std::vector<std::string> takeFailures() { return std::exchange(failures_, {}); }

private:
    void report(const Failure& failure) override { failures_.push_back(failure.text); }

    std::vector<std::string> failures_;
    ERRORCLASS* usualErrors_ = std::exchange(ErrorsInUse, static_cast<ERRORCLASS*>(this));
};

} // namespace stkbas
