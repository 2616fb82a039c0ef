// SPDX-License-Identifier: MIT
// The About text measured in code page 936, where every line has the byte
// length players have always seen: a wrong comma, tilde, dot or space shows
// up as a different length.
#include <QTest>

#include <iconv.h>

#include <cerrno>
#include <string>

#include "about_text.h"

namespace {

// The line in code page 936 (glibc's "CP936"), or an empty optional-like
// flag through `ok` when some character has no code there.
std::string ToCp936(const QString& line, bool& ok) {
  const QByteArray utf8 = line.toUtf8();
  iconv_t convert = iconv_open("CP936", "UTF-8");
  if (convert == iconv_t(-1)) {
    ok = false;
    return {};
  }
  std::string out(utf8.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(utf8.constData());
  size_t inLeft = utf8.size();
  char* outNext = out.data();
  size_t outLeft = out.size();
  ok = iconv(convert, &in, &inLeft, &outNext, &outLeft) != size_t(-1) && inLeft == 0;
  iconv_close(convert);
  out.resize(out.size() - outLeft);
  return out;
}

}  // namespace

class AboutTextTest : public QObject {
  Q_OBJECT

 private slots:
  void eachLineHasItsCodePage936Length() {
    const QStringList lines = AboutLines();
    const QList<int> lengths{31, 51, 95, 64, 34, 70, 0, 17};
    QCOMPARE(lines.size(), lengths.size());
    for (int i = 0; i < lines.size(); ++i) {
      bool ok = false;
      const std::string bytes = ToCp936(lines[i], ok);
      QVERIFY2(ok, qPrintable(lines[i]));
      QCOMPARE(int(bytes.size()), lengths[i]);
    }
  }

  void theCharactersThatLookAlikeAreTheRightOnes() {
    const QStringList lines = AboutLines();
    QCOMPARE(lines[0], QString(31, u'-'));
    for (int i = 2; i <= 5; ++i) {
      QCOMPARE(lines[i].front(), QChar(0x00B7));
    }
    QCOMPARE(lines[2].count(QChar(0xFF0C)), 2);
    QCOMPARE(lines[5].count(QChar(0xFF01)), 2);
    QVERIFY(lines[5].endsWith(QStringLiteral("~~")));
    QVERIFY(lines[1].contains(QStringLiteral("制作 欢迎")));
    QVERIFY(lines[6].isEmpty());
    QCOMPARE(lines[7], QStringLiteral("Tolvaris  10.6.15"));
  }
};

QTEST_MAIN(AboutTextTest)
#include "about_text_test.moc"
