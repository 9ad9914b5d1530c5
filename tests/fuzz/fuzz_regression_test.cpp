#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>

#include "fuzz/fuzz_entries.h"

namespace quillory {
namespace {

struct Target {
  const char* folder;
  int (*entry)(const uint8_t*, size_t);
};

class FuzzRegressions : public ::testing::TestWithParam<Target> {};

// Every crash input the fuzzers found, and the hand-picked seeds beside them, through the same entry
// the fuzzer drives: an input that breaks a property aborts the test.
TEST_P(FuzzRegressions, EveryKeptInputPasses) {
  const QDir folder(QStringLiteral(QUILLORY_FUZZ_REGRESSIONS "/") + QString::fromLatin1(GetParam().folder));
  const QStringList names = folder.entryList(QDir::Files, QDir::Name);
  ASSERT_FALSE(names.isEmpty()) << folder.path().toStdString();
  for (const QString& name : names) {
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QByteArray bytes = file.readAll();
    // Named before the run: a violated property aborts, and this line is all that says which input.
    std::fprintf(stderr, "replaying %s/%s\n", GetParam().folder, qPrintable(name));
    EXPECT_EQ(GetParam().entry(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())),
              0)
        << name.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FuzzRegressions,
    ::testing::Values(Target{"fields", fuzz::FieldsEntry}, Target{"data_files", fuzz::DataFilesEntry},
                      Target{"result_record", fuzz::ResultRecordEntry}, Target{"cp932", fuzz::Cp932Entry}),
    [](const ::testing::TestParamInfo<Target>& instance) { return std::string(instance.param.folder); });

}  // namespace
}  // namespace quillory
