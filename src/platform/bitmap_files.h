#pragma once

#include <QImage>
#include <QString>

namespace quillory {

// Replaces the file with the picture as a Windows bitmap, atomically. 0 on success, otherwise an
// errno value of the failing step (EINVAL for an empty picture).
int SaveBitmapFile(const QString& path, const QImage& picture);

}  // namespace quillory
