// SPDX-License-Identifier: Apache-2.0
#include "export/HandoutText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "export/PictureLabel.h"

namespace velmora {

namespace {

QTranslator& Japanese() {
  static QTranslator translator;
  // Compiled from export/i18n/velmora_handout_ja.ts at build time.
  static const bool loaded = translator.load(QStringLiteral(":/i18n/velmora_handout_ja.qm"));
  Q_ASSERT(loaded);
  (void)loaded;
  return translator;
}

// The pictures' label as its source says it, over any translation the program has installed.
class LabelSource : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* = nullptr,
                    int = -1) const override {
    return qstrcmp(context, "PictureLabel") == 0 ? QString::fromUtf8(source) : QString();
  }
};

// For its lifetime, the pictures' label is in the handout's language: the translator installed
// last is asked first.
class LabelLanguage {
 public:
  explicit LabelLanguage(HandoutLanguage language) {
    static LabelSource english;
    translator_ =
        language == HandoutLanguage::Japanese ? static_cast<QTranslator*>(&Japanese()) : &english;
    installed_ = QCoreApplication::installTranslator(translator_);
  }
  ~LabelLanguage() {
    if (installed_) QCoreApplication::removeTranslator(translator_);
  }
  LabelLanguage(const LabelLanguage&) = delete;
  LabelLanguage& operator=(const LabelLanguage&) = delete;

 private:
  QTranslator* translator_;
  bool installed_;
};

}  // namespace

HandoutLanguage DesktopHandoutLanguage() {
  return QLocale().language() == QLocale::Japanese ? HandoutLanguage::Japanese
                                                   : HandoutLanguage::English;
}

QString HandoutTr(HandoutLanguage language, const char* source) {
  if (language == HandoutLanguage::Japanese) {
    const QString japanese = Japanese().translate("Handout", source);
    if (!japanese.isEmpty()) return japanese;
  }
  return QString::fromUtf8(source);
}

int ViewCount(ExportRequest::Circuit circuit) {
  return circuit == ExportRequest::Circuit::Cz ? 4 : 16;
}

QString BasisBits(int t) {
  return QStringLiteral("%1%2").arg((t >> 1) & 1).arg(t & 1);
}

QString ExactDecimal(double value) {
  // Every value is a sum of signs over a power of two: 'g' with enough digits is exact.
  return QString::number(value, 'g', 12);
}

QString RunLabel(ExportRequest::Circuit circuit, Integer marked, HandoutLanguage language) {
  const LabelLanguage scope(language);
  return PictureLabel(circuit, marked);
}

QString ViewLabel(ExportRequest::Circuit circuit, Integer marked, Integer view,
                  HandoutLanguage language) {
  const LabelLanguage scope(language);
  return PictureLabel(circuit, marked, view);
}

}  // namespace velmora
