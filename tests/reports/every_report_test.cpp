#include "frame/print.h"
#include "platform/reports/engine.h"
#include "reports/report_test.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <set>

namespace stkbas {
namespace {

using testing::IsEmpty;
using testing::Not;

using Parameters = std::vector<std::pair<std::string, Value>>;

/// Every report file on the demo company, with the values that a window would give it, shows rows. The period-end
/// lists find them in April, where the demo company keeps its clerks' mistakes.
class EveryReport : public ReportTest {
protected:
    struct File {
        QString path;
        QString text;
    };

    EveryReport()
    {
        std::set<QString> lowered;
        for (QDirIterator found{":/resources/reports", {"*.report"}, QDir::Files, QDirIterator::Subdirectories};
             found.hasNext();) {
            QFile file{found.next()};
            EXPECT_TRUE(file.open(QFile::ReadOnly));
            const QString name = found.fileInfo().completeBaseName();
            EXPECT_TRUE(lowered.insert(name.toLower()).second) << "two files are named " << name.toStdString();
            files_[name.toStdString()] = {found.filePath(), file.readAll()};
        }
        fillWorkTables();
    }

    const std::map<std::string, File>& files() const { return files_; }

    /// Runs on the printing thread, after the report's own parameters are set: the values of the row that a window
    /// stands on, which the file's examples stand for, and the session of a work table that the window has filled.
    void giveWindowValues(const std::string& name) const
    {
        static const QRegularExpression example{R"(^# example (\S+) (.+)$)", QRegularExpression::MultilineOption};
        for (const QRegularExpressionMatch& given : example.globalMatch(files_.at(name).text))
            REPORTENGINE->setParameter(given.captured(1).toStdString(), evaluate(given.captured(2).toStdString()));
        if (const auto session = sessions_.find(name); session != sessions_.end()) {
            for (const auto& [parameter, value] : session->second)
                REPORTENGINE->setParameter(parameter, value);
        }
    }

    void expectRows(const std::string& name, std::function<void()> printing)
    {
        SCOPED_TRACE(name);
        const auto preview = previewOf(std::move(printing));
        EXPECT_THAT(takeFailures(), IsEmpty());
        ASSERT_TRUE(preview);
        EXPECT_NE(preview->title, "");
        EXPECT_THAT(preview->rows, Not(IsEmpty())) << "The demo company has nothing to print here.";
        preview->saveFirstPage(name);
        preview->close();
    }

private:
    /// A work table holds rows only while the window that filled them is open: the log window copies the log into a
    /// session of its own, and the posting window keeps what its run could not post. So they are filled here as those
    /// windows fill them, with the posting of April, whose transfer has lost its other side.
    void fillWorkTables()
    {
        const Date first{2026, 4, 1};
        const Date last{2026, 4, 30};
        const int posting = db::scalar<int>("select IN_NewPostingSession()");
        db::execute("call IN_BatchPosting({}, {}, '0', 'Z', '0', 'Z', '0', 'Z', 'INV', {}, {})", first, last,
                    GLO->CurrentLogin, posting);
        sessions_["batch_without_journal"] = {{"SessionID", posting}, {"Date1", first}, {"Date2", last},
                                              {"Type1", "0"},         {"Type2", "Z"},   {"Entity1", "0"},
                                              {"Entity2", "Z"},       {"No1", "0"},     {"No2", "Z"}};

        const int log = db::scalar<int>("select QW_InsertTempExceptionLog({}, {}, {}, 'IN')", Date{}, Date::today(),
                                        GLO->CurrentLogin);
        sessions_["exception_log"] = {{"SessionID", log}};
    }

    std::map<std::string, File> files_;
    std::map<std::string, Parameters> sessions_;
};

TEST_F(EveryReport, NumberShowsRowsOnTheDemoCompany)
{
    // No window is open, so each of the windows' own values stands empty until the file's examples give it one.
    const TextField empty;
    BoundNames names;
    for (
        const auto& [name] : db::rows<std::string>(
            R"(select (regexp_matches(Value, 'LOC:\w+|^[a-z]\w*$', 'gi'))[1] from QW_PrintButtonParameter where Kind = 'E')"))
        names[name] = &empty;

    const auto numbers = db::rows<std::string, std::string>(
        "select ReportID, ReportFile from QW_PrintButtonReportFile order by ReportID");
    ASSERT_THAT(numbers, Not(IsEmpty()));
    // Named rather than bound, so that the lambda may capture them.
    for (const auto& row : numbers) {
        const std::string& number = std::get<0>(row);
        const std::string& file = std::get<1>(row);
        ASSERT_TRUE(files().contains(file)) << number;
        expectRows(number, [&] {
            if (!openRegisteredReport(number, names))
                return;
            giveWindowValues(file);
            QW_PREVIEWPRINT(REPORTENGINE, "", 1);
        });
    }
}

TEST_F(EveryReport, FileShowsRowsOnTheDemoCompany)
{
    ASSERT_THAT(files(), Not(IsEmpty()));
    for (const auto& entry : files()) {
        const std::string& name = entry.first;
        const File& file = entry.second;
        expectRows(name, [&] {
            if (!REPORTENGINE->open(file.path.toStdString()))
                return;
            giveWindowValues(name);
            QW_PREVIEWPRINT(REPORTENGINE, "", 1);
        });
    }
}

} // namespace
} // namespace stkbas
