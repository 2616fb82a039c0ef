// SPDX-License-Identifier: MIT
// The decimal separator of the environment, both programs: the command-line
// tool's table of locale marks is Qt's locale data, checked for every locale
// Qt knows, and the window and dotacalc-cli, each run in the same
// environments, take the same separator, whatever the other categories hold
// and whether or not the C library has the locale.
#include <QApplication>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "application_setup.h"
#include "cli/locale_separator.h"
#include "core/decimal_separator.h"
#include "locale_marks_from_qt.h"
#include "system_decimal_separator.h"

namespace {

using dotacalc::cli::LocaleDecimalMark;
using dotacalc::locale_marks::MarkRow;
using dotacalc::locale_marks::QtMark;

// Turns each row of the command-line tool's table into a MarkRow of language, script, territory
// and mark, and collects them in a set, so the comparison with Qt's rows ignores order and counts
// a repeated row once.
std::set<MarkRow> TableRows() {
  std::set<MarkRow> rows;
  for (const LocaleDecimalMark& r : dotacalc::cli::LocaleDecimalMarks()) {
    rows.insert({std::string(r.language), std::string(r.script), std::string(r.territory),
                 std::string(r.mark)});
  }
  return rows;
}

// Each row of `rows` missing from `others`, one a line with `sign` before
// it: "+ {"de", "", "CH", "."}".
void PrintRowsMissingFrom(const std::set<MarkRow>& rows, const std::set<MarkRow>& others,
                          const char* sign) {
  // Runs over `rows` in set order and skips each row that `others` also holds. The caller runs it
  // both ways, so one call lists the rows only Qt gives and the other lists the rows only the
  // table has.
  for (const MarkRow& row : rows) {
    if (others.count(row) != 0) continue;
    const auto& [l, s, t, mark] = row;
    std::printf("%s {\"%s\", \"%s\", \"%s\", \"%s\"}\n", sign, l.c_str(), s.c_str(), t.c_str(),
                mark.c_str());
  }
}

// An environment of the test: the locale variables set, all others unset.
struct Environment {
  // The label that each failure message starts with.
  const char* name;
  // The name and value pairs set in the child; an empty list leaves the child with no locale
  // variable at all.
  std::vector<std::pair<QString, QString>> variables;
  const char* separator;  // what both programs must take
};

// Starts from the test's own environment and removes LANG, LANGUAGE and every LC_ variable, so the
// locale of the machine running the test cannot reach the child.
QProcessEnvironment WithLocale(const Environment& environment) {
  QProcessEnvironment process = QProcessEnvironment::systemEnvironment();
  for (const QString& variable : process.keys()) {
    if (variable == u"LANG" || variable == u"LANGUAGE" || variable.startsWith(u"LC_")) {
      process.remove(variable);
    }
  }
  // Added only after the removal loop, so the environment's own LC_ variables survive it. A pair
  // with an empty value, such as LC_ALL set to "", stays set but empty, and the "empty LC_ALL"
  // case depends on that.
  for (const auto& [variable, value] : environment.variables) process.insert(variable, value);
  // Lets the window child create its application without any display.
  process.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  return process;
}

QString Run(const QString& program, const QStringList& arguments, const Environment& environment) {
  QProcess process;
  process.setProcessEnvironment(WithLocale(environment));
  process.start(program, arguments);
  // Waits at most 60 s. The text returned on a timeout cannot equal a separator, so the comparison
  // fails and shows it. Standard error is not read.
  if (!process.waitForFinished(60000)) return QStringLiteral("(did not finish)");
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The separator the window program takes at start-up, from a child process
// that prepares its application as the window program does.
QString WindowSeparator(const Environment& environment) {
  // Starts this test binary again with --child-separator; main answers that by printing only the
  // separator the window program would take.
  return Run(QCoreApplication::applicationFilePath(), {QStringLiteral("--child-separator")},
             environment);
}

// The separator dotacalc-cli writes in the default hero's armour, "1,38".
QString CliSeparator(const Environment& environment) {
  // In the default hero's armour line, the mark sits between "护甲:1" and "38+0".
  const QStringList lines = Run(QStringLiteral(DOTACALC_CLI), {}, environment).split(u'\n');
  const QString prefix = QStringLiteral("护甲:1");
  for (const QString& line : lines) {
    if (line.startsWith(prefix) && line.endsWith(QStringLiteral("38+0"))) {
      // Keeps what lies between the prefix and the last four characters. For "护甲:1,38+0" (9
      // characters) this is mid(4, 9-4-4=1), which gives ",". A separator of several characters
      // comes out whole.
      return line.mid(prefix.size(), line.size() - prefix.size() - 4);
    }
  }
  // Cannot equal any separator, so the comparison fails with this text shown.
  return QStringLiteral("(no armour line)");
}

}  // namespace

class LocaleSeparatorTest : public QObject {
  Q_OBJECT

 private slots:
  // On a mismatch, prints the rows in both directions before failing, so the output lists exactly
  // the rows that must be added (+) or removed (-).
  void tableIsQtsLocaleData() {
    const std::set<MarkRow> fromQt = dotacalc::locale_marks::MarkRowsFromQt();
    const std::set<MarkRow> table = TableRows();
    if (fromQt != table) {
      std::printf("The rows Qt's data gives (+) and does not give (-):\n");
      PrintRowsMissingFrom(fromQt, table, "+");
      PrintRowsMissingFrom(table, fromQt, "-");
      QFAIL(
          "cli/locale_decimal_marks.cpp differs from Qt's locale data (the rows above); "
          "scripts/write_locale_marks.sh writes it anew");
    }
  }

  // For each locale Qt names with both a script and a territory, tries seven spellings. They are
  // the bare language, language with territory, language with script, language with both, an
  // upper-case language with a hyphen and a lower-case territory, and the territory form with a
  // codeset or with a codeset and a modifier. Each spelling must give the same mark as QtMark.
  void everyLocaleQtKnowsGivesQtsMark() {
    const dotacalc::locale_marks::QtLocaleNames names = dotacalc::locale_marks::NamesQtKnows();
    for (const auto& [l, s, t] : names.withBoth) {
      const QStringList spellings = {
          l,
          l + u'_' + t,
          l + u'_' + s,
          l + u'_' + s + u'_' + t,
          l.toUpper() + u'-' + t.toLower(),
          l + u'_' + t + QStringLiteral(".UTF-8"),
          l + u'_' + t + QStringLiteral(".ISO-8859-1@euro"),
      };
      for (const QString& name : spellings) {
        // The spelling is added to both sides, so a failing comparison shows which name differed.
        QCOMPARE(std::string(dotacalc::cli::DecimalMarkOfLocale(name.toStdString())) + " " +
                     name.toStdString(),
                 QtMark(name) + " " + name.toStdString());
      }
    }
  }

  // Each environment runs both programs as separate processes. They are first checked against each
  // other and then against the expected separator, so the message tells a disagreement apart from
  // both programs being wrong.
  void bothProgramsTakeTheSameSeparator() {
    // The order of precedence shows in the expected marks. LC_NUMERIC=C beats LANG=de_DE and gives
    // ".". An empty LC_ALL lets LC_NUMERIC=de_CH decide, which gives ".". An unknown LC_ALL still
    // overrides LANG=de_DE and gives ".".
    const Environment environments[] = {
        {"no locale variable", {}, "."},
        {"a locale the C library may not have", {{"LC_ALL", "fr_FR.UTF-8"}}, ","},
        {"LC_NUMERIC beside a broken LC_TIME",
         {{"LANG", "C.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}, {"LC_TIME", "xx_XX.UTF-8"}},
         ","},
        {"an empty LC_ALL counts as unset",
         {{"LC_ALL", ""}, {"LC_NUMERIC", "de_CH.UTF-8"}, {"LANG", "fr_FR.UTF-8"}},
         "."},
        {"LC_NUMERIC before LANG", {{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "C"}}, "."},
        {"LC_ALL before everything", {{"LC_ALL", "C"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, "."},
        {"an unknown LC_ALL still wins", {{"LC_ALL", "xx_XX.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "."},
        {"Arabic in Egypt", {{"LANG", "ar_EG.UTF-8"}}, "٫"},
        {"Punjabi in Pakistan, Arabic script", {{"LANG", "pa_PK.UTF-8"}}, "٫"},
        {"Serbian with a modifier", {{"LANG", "sr_RS@latin"}}, ","},
        {"English in Denmark", {{"LANG", "en_DK.UTF-8"}}, ","},
        {"Spanish in Mexico", {{"LANG", "es_MX.UTF-8"}}, "."},
        {"German alone", {{"LANG", "de"}}, ","},
        {"POSIX", {{"LANG", "POSIX"}}, "."},
    };
    for (const Environment& environment : environments) {
      const QString window = WindowSeparator(environment);
      const QString cli = CliSeparator(environment);
      QVERIFY2(window == cli,
               qPrintable(QStringLiteral("%1: window \"%2\", dotacalc-cli \"%3\"")
                              .arg(QString::fromUtf8(environment.name), window, cli)));
      QVERIFY2(window == QString::fromUtf8(environment.separator),
               qPrintable(
                   QStringLiteral("%1: \"%2\"").arg(QString::fromUtf8(environment.name), window)));
    }
  }
};

// The QApplication is built before the argument check, so the child prepares the same kind of
// application the window program does. With --child-separator, the process only prints its
// separator and exits 0; otherwise it runs the tests.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  if (argc > 1 && std::string(argv[1]) == "--child-separator") {
    PrepareApplication(application);
    // fputs adds no newline, so the child's whole output is the separator.
    std::fputs(DecimalSeparator().c_str(), stdout);
    return 0;
  }
  LocaleSeparatorTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "locale_separator_test.moc"
