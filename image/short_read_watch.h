#pragma once

#include <QIODevice>

namespace calsheet {

// Passes reads through to `source` unbuffered and notes whether one got less than it asked for.
class ShortReadWatch final : public QIODevice {
 public:
  explicit ShortReadWatch(QIODevice& source);

  bool RanShort() const { return ranShort_; }
  void Forget() { ranShort_ = false; }

  bool isSequential() const override { return source_.isSequential(); }
  qint64 size() const override { return source_.size(); }
  bool seek(qint64 position) override;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char*, qint64) override { return -1; }

 private:
  QIODevice& source_;
  bool ranShort_ = false;
};

}  // namespace calsheet
