#pragma once

#include <QApplication>

#include <functional>
#include <vector>

#include "ratio_reporter.h"
#include "skin/core/skin_records.h"
#include "skin/images/embedded_images.h"
#include "skin/skin_engine.h"

// main() of a skin benchmark: an offscreen application whose skin engine paints the embedded
// background stretched, the benchmarks reported with their ratios, then `release` frees the
// widgets the benchmarks kept while the application still exists.
inline int RunSkinBenchmarks(int argc, char** argv, std::vector<RatioReporter::Pair> ratios,
                             const std::function<void()>& release) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tarvelo::InitSkinEngine();
  tarvelo::SetSkinImage(QString(),
                        tarvelo::EmbeddedImageBytes(tarvelo::EmbeddedImage::kSkinBackground),
                        std::nullopt, std::nullopt, tarvelo::kPlaceStretched);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  release();
  return 0;
}
