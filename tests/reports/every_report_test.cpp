#include "frame/print.h"
#include "platform/reports/engine.h"
#include "reports/report_test.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <set>

namespace stkbas {
namespace {

using testing::IsEmpty;

class EveryReport : public ReportTest {
protected:
    void expectPreview(const std::string& name, std::function<void()> printing)
    {
        SCOPED_TRACE(name);
        const auto preview = previewOf(std::move(printing));
        EXPECT_THAT(takeFailures(), IsEmpty());
        ASSERT_TRUE(preview);
        EXPECT_NE(preview->title, "");
        preview->saveFirstPage(name);
        preview->close();
    }
};

TEST_F(EveryReport, NumberRunsOnTheDemoCompany)
{
    // No window is open, so each of the windows' own values stands empty.
    const TextField empty;
    BoundNames names;
    for (
        const auto& [name] : db::rows<std::string>(
            R"(select (regexp_matches(Value, 'LOC:\w+|^[a-z]\w*$', 'gi'))[1] from QW_PrintButtonParameter where Kind = 'E')"))
        names[name] = &empty;

    const auto numbers = db::rows<std::string>("select ReportID from QW_PrintButtonReportFile order by 1");
    ASSERT_THAT(numbers, testing::Not(IsEmpty()));
    for (const auto& row : numbers)
        expectPreview(std::get<0>(row), [&] { PrintButtonReport(std::get<0>(row), "", names); });
}

TEST_F(EveryReport, FileRunsOnTheDemoCompanyAndHasANameOfItsOwn)
{
    const QRegularExpression example{R"(^# example (\S+) (.+)$)", QRegularExpression::MultilineOption};
    std::set<QString> names;
    for (QDirIterator files{":/resources/reports", {"*.report"}, QDir::Files, QDirIterator::Subdirectories};
         files.hasNext();) {
        QFile file{files.next()};
        ASSERT_TRUE(file.open(QFile::ReadOnly));
        const QString text = file.readAll();
        const QString name = files.fileInfo().completeBaseName();
        EXPECT_TRUE(names.insert(name.toLower()).second) << "two files are named " << name.toStdString();

        expectPreview(name.toStdString(), [&] {
            if (!REPORTENGINE->open(files.fileName().toStdString()))
                return;
            for (const QRegularExpressionMatch& given : example.globalMatch(text))
                REPORTENGINE->setParameter(given.captured(1).toStdString(), evaluate(given.captured(2).toStdString()));
            QW_PREVIEWPRINT(REPORTENGINE, "", 1);
        });
    }
    EXPECT_THAT(names, testing::Not(IsEmpty()));
}

} // namespace
} // namespace stkbas
