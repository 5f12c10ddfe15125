// Makes every picture and sound the program ships from the text sources in data/art:
//
//   recipes/*.txt one line per picture: "file [options]: layers"; "let" lines are shared
//   parts/*.svg   the layers, SVG fragments drawn in the picture's own coordinates
//   chime.txt     the tones of the attention chime
//
// A layer is a part name, optionally followed by SVG transforms ("arm_up@rotate(-10,60,90)").
// "$name" expands a "let name = layers" line; "-part" removes a part named earlier in the
// line (so a frame can start from a shared pose and swap the eyes). Options: view(w,h) sets
// the drawing's coordinate box (the output size otherwise), bg(#rrggbb) the background.
//
// Usage: make_art <art folder> <output folder> <contact sheet.png> [only] [--icons <folder>]
// Every file of the shipped list must have a recipe; anything missing stops the build. With
// "only" (a regular expression), just the files it matches are made: for working on a part
// of the set.
//
// Every picture (her frames, the main window's chrome, the call-up picture, the memo's frame,
// the launcher's faces; icon files already hold several sizes) is also drawn at twice its size
// from the same layers, as "<stem>@2x.png" beside it, for screens of high pixel density; the
// windows read them only on such a screen. With --icons,
// the program's icon is also written into that folder as the desktop's icon theme wants it:
// hicolor/<n>x<n>/apps/tocotte.png at the usual sizes and hicolor/scalable/apps/tocotte.svg.

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "character/frame_sets.h"
#include "core/shipped_assets.h"

namespace {

using tocotte::AssetFormat;

struct Recipe {
  QStringList layers;
  QString view;  // "w h" or empty
  QColor background = Qt::white;
  bool has_background = false;
};

[[noreturn]] void Fail(const QString& message) {
  std::fprintf(stderr, "make_art: %s\n", message.toLocal8Bit().constData());
  std::exit(1);
}

QString ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) Fail("cannot read " + path);
  return QString::fromUtf8(file.readAll());
}

// The recipe lines, with continuation lines joined and comments dropped.
QStringList LogicalLines(const QString& text) {
  QStringList lines;
  QString pending;
  static const QRegularExpression comment("(^|\\s)#.*$");
  for (QString line : text.split('\n')) {
    line.remove(comment);  // "#" starts a comment only where a word could start: bg(#ffeedd)
    line = line.trimmed();
    if (line.endsWith('\\')) {
      pending += line.chopped(1) + ' ';
      continue;
    }
    pending += line;
    if (!pending.trimmed().isEmpty()) lines << pending.trimmed();
    pending.clear();
  }
  return lines;
}

class Recipes {
 public:
  explicit Recipes(const QString& text) {
    for (const QString& line : LogicalLines(text)) {
      if (line.startsWith("let ")) {
        const qsizetype eq = line.indexOf('=');
        if (eq < 0) Fail("a let line without '=': " + line);
        lets_[line.mid(4, eq - 4).trimmed()] = Split(line.mid(eq + 1));
        continue;
      }
      const qsizetype colon = line.indexOf(':');
      if (colon < 0) Fail("a line without ':': " + line);
      QStringList head = Split(line.left(colon));
      if (head.isEmpty()) Fail("a recipe without a file name: " + line);
      Recipe recipe;
      for (const QString& option : head.mid(1)) ApplyOption(recipe, option, line);
      for (const QString& token : Split(line.mid(colon + 1))) {
        if (token.startsWith("view(") || token.startsWith("bg(")) {
          ApplyOption(recipe, token, line);
        } else {
          Add(recipe.layers, token, 0);
        }
      }
      recipes_[head.front()] = recipe;
    }
  }

  const Recipe* Find(const QString& file) const {
    auto found = recipes_.find(file);
    return found == recipes_.end() ? nullptr : &found->second;
  }

 private:
  static QStringList Split(const QString& text) {
    return text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
  }

  static void ApplyOption(Recipe& recipe, const QString& option, const QString& line) {
    static const QRegularExpression view("^view\\((\\d+),(\\d+)\\)$");
    static const QRegularExpression bg("^bg\\((#[0-9a-fA-F]{6}|none)\\)$");
    if (auto m = view.match(option); m.hasMatch()) {
      recipe.view = m.captured(1) + ' ' + m.captured(2);
    } else if (auto b = bg.match(option); b.hasMatch()) {
      recipe.has_background = b.captured(1) != "none";
      if (recipe.has_background) recipe.background = QColor(b.captured(1));
    } else {
      Fail("unknown option " + option + " in: " + line);
    }
  }

  void Add(QStringList& layers, const QString& token, int depth) const {
    if (depth > 20) Fail("lets nest too deep at " + token);
    if (token.startsWith('$')) {
      // "$name@transform" moves every layer of the let the same way.
      const QString name = token.mid(1).section('@', 0, 0);
      const QString transform = token.section('@', 1);
      auto found = lets_.find(name);
      if (found == lets_.end()) Fail("unknown let " + token);
      for (const QString& inner : found->second) {
        QStringList expanded;
        Add(expanded, inner, depth + 1);
        for (const QString& layer : expanded) {
          if (transform.isEmpty()) {
            layers << layer;
            continue;
          }
          // The outer move comes first in the list: SVG applies the list right to left.
          const qsizetype at = layer.indexOf('@');
          layers << (at < 0 ? layer + '@' + transform
                            : layer.left(at) + '@' + transform + layer.mid(at));
        }
      }
    } else if (token.startsWith('-')) {
      const QString name = token.mid(1);
      layers.erase(std::remove_if(layers.begin(), layers.end(),
                                  [&](const QString& layer) {
                                    return layer.section('@', 0, 0) == name;
                                  }),
                   layers.end());
    } else {
      layers << token;
    }
  }

  std::map<QString, QStringList> lets_;
  std::map<QString, Recipe> recipes_;
};

class Parts {
 public:
  explicit Parts(QString folder) : folder_(std::move(folder)) {}
  const QString& Get(const QString& name) {
    auto found = cache_.find(name);
    if (found != cache_.end()) return found->second;
    return cache_[name] = ReadText(folder_ + "/" + name + ".svg");
  }

 private:
  QString folder_;
  std::map<QString, QString> cache_;
};

// The layers as one SVG drawing. size, when given, is the drawing's own size in pixels
// ("width" and "height"), for a file that stands alone.
QByteArray ComposeSvg(const Recipe& recipe, int width, int height, Parts& parts,
                      int size = 0) {
  const QString view = recipe.view.isEmpty() ? QString("%1 %2").arg(width).arg(height) : recipe.view;
  QString svg = size > 0 ? QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                   "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" "
                                   "width=\"%2\" height=\"%2\" viewBox=\"0 0 %1\">\n")
                               .arg(view)
                               .arg(size)
                         : QString("<svg xmlns=\"http://www.w3.org/2000/svg\" "
                                   "xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 %1\">\n")
                               .arg(view);
  for (const QString& layer : recipe.layers) {
    QStringList pieces = layer.split('@');
    const QString& body = parts.Get(pieces.front());
    pieces.removeFirst();
    if (pieces.isEmpty()) {
      svg += body;
    } else {
      svg += "<g transform=\"" + pieces.join(' ') + "\">\n" + body + "</g>\n";
    }
  }
  svg += "</svg>\n";
  return svg.toUtf8();
}

// The picture of width × height drawn scale times as large: the layers keep the coordinates
// of the picture's own size.
QImage Render(const Recipe& recipe, int width, int height, Parts& parts, bool opaque,
              const QString& file, int scale = 1) {
  QSvgRenderer renderer(ComposeSvg(recipe, width, height, parts));
  if (!renderer.isValid()) Fail("the layers of " + file + " do not make valid SVG");
  QImage image(width * scale, height * scale, QImage::Format_ARGB32_Premultiplied);
  image.fill(recipe.has_background ? recipe.background
                                   : (opaque ? QColor(Qt::white) : QColor(Qt::transparent)));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, width * scale, height * scale));
  return image;
}

QString DoubleSizeName(const QString& file) {
  return file.left(file.lastIndexOf('.')) + "@2x.png";
}


void AppendLe(QByteArray& out, quint32 value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

// An icon file with one 32-bit image per size: small sizes as bitmaps (what every reader
// understands), 256 as PNG (what the format requires of that size in practice).
QByteArray IcoFile(const std::vector<QImage>& images) {
  std::vector<QByteArray> entries;
  for (const QImage& source : images) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QByteArray data;
    if (image.width() >= 256) {
      QByteArray png;
      QBuffer buffer(&png);
      buffer.open(QIODevice::WriteOnly);
      image.save(&buffer, "PNG");
      data = png;
    } else {
      const int w = image.width(), h = image.height();
      AppendLe(data, 40, 4);
      AppendLe(data, w, 4);
      AppendLe(data, h * 2, 4);  // colour rows and mask rows
      AppendLe(data, 1, 2);
      AppendLe(data, 32, 2);
      AppendLe(data, 0, 4);
      AppendLe(data, 0, 4);
      AppendLe(data, 0, 4);
      AppendLe(data, 0, 4);
      AppendLe(data, 0, 4);
      AppendLe(data, 0, 4);
      for (int y = h - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) AppendLe(data, row[x], 4);  // BGRA in memory order
      }
      const int mask_stride = ((w + 31) / 32) * 4;
      data.append(QByteArray(mask_stride * h, '\0'));  // the alpha channel decides
    }
    entries.push_back(data);
  }
  QByteArray out;
  AppendLe(out, 0, 2);
  AppendLe(out, 1, 2);
  AppendLe(out, static_cast<quint32>(images.size()), 2);
  quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int w = images[i].width(), h = images[i].height();
    out.append(static_cast<char>(w >= 256 ? 0 : w));
    out.append(static_cast<char>(h >= 256 ? 0 : h));
    out.append('\0');
    out.append('\0');
    AppendLe(out, 1, 2);
    AppendLe(out, 32, 2);
    AppendLe(out, static_cast<quint32>(entries[i].size()), 4);
    AppendLe(out, offset, 4);
    offset += static_cast<quint32>(entries[i].size());
  }
  for (const QByteArray& entry : entries) out.append(entry);
  return out;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    Fail("cannot write " + path);
  }
}

// The program's icon as the desktop's icon theme looks it up.
void WriteIconTheme(const QString& folder, const Recipe& recipe, Parts& parts) {
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QString dir = QString("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
    if (!QDir().mkpath(dir)) Fail("cannot make " + dir);
    const QImage image = Render(recipe, size, size, parts, false, "tocotte.png");
    if (!image.save(dir + "/tocotte.png", "PNG")) Fail("cannot write " + dir + "/tocotte.png");
  }
  const QString dir = folder + "/hicolor/scalable/apps";
  if (!QDir().mkpath(dir)) Fail("cannot make " + dir);
  // The same layers as the pictures, as a file of its own at the largest picture's size.
  const QByteArray svg = ComposeSvg(recipe, 256, 256, parts, 256);
  if (!QSvgRenderer(svg).isValid()) Fail("the layers of tocotte.png do not make valid SVG");
  WriteFile(dir + "/tocotte.svg", svg);
}

// chime.txt: "rate N", "length SECONDS", and "tone FREQ START AMPLITUDE DECAY" lines; each
// tone is a sine with two soft overtones, a 5 ms attack and an exponential decay.
QByteArray Chime(const QString& text) {
  int rate = 22050;
  double length = 1.5;
  struct Tone { double freq, start, amp, decay; };
  std::vector<Tone> tones;
  for (const QString& line : LogicalLines(text)) {
    const QStringList f = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    auto number = [](const QString& field) { return std::strtod(field.toLatin1().constData(), nullptr); };
    if (f[0] == "rate" && f.size() == 2) {
      rate = f[1].toInt();
    } else if (f[0] == "length" && f.size() == 2) {
      length = number(f[1]);
    } else if (f[0] == "tone" && f.size() == 5) {
      tones.push_back({number(f[1]), number(f[2]), number(f[3]), number(f[4])});
    } else {
      Fail("chime.txt: cannot read: " + line);
    }
  }
  const int samples = static_cast<int>(rate * length);
  QByteArray pcm;
  for (int i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / rate;
    double v = 0;
    for (const Tone& tone : tones) {
      if (t < tone.start) continue;
      const double u = t - tone.start;
      const double envelope = std::min(1.0, u / 0.005) * std::exp(-tone.decay * u);
      const double w = 2 * M_PI * tone.freq * u;
      v += tone.amp * envelope * (std::sin(w) + 0.25 * std::sin(2 * w) + 0.08 * std::sin(3 * w));
    }
    const double fade = std::min(1.0, (length - t) / 0.05);  // no click at the end
    AppendLe(pcm, static_cast<quint16>(static_cast<qint16>(std::lround(
                      std::clamp(v * fade, -1.0, 1.0) * 32000))),
             2);
  }
  QByteArray wav("RIFF");
  AppendLe(wav, 36 + pcm.size(), 4);
  wav += "WAVEfmt ";
  AppendLe(wav, 16, 4);
  AppendLe(wav, 1, 2);  // PCM
  AppendLe(wav, 1, 2);  // mono
  AppendLe(wav, rate, 4);
  AppendLe(wav, rate * 2, 4);
  AppendLe(wav, 2, 2);
  AppendLe(wav, 16, 2);
  wav += "data";
  AppendLe(wav, pcm.size(), 4);
  return wav + pcm;
}

std::vector<int> IconSizes(const tocotte::ShippedAsset& asset) {
  if (asset.width >= 256) return {16, 32, 48, 256};
  return {16, 32, 48};
}

// One sheet to judge the whole set: each frame set on a row in index order, then the rest.
void WriteContactSheet(const QString& path, const std::map<QString, QImage>& made) {
  constexpr int kGap = 6, kLabel = 16, kPerRow = 14;
  const int cell_w = tocotte::kFrameWidth + kGap, cell_h = tocotte::kFrameHeight + kLabel + kGap;
  int rows = 0;
  for (const auto& set : tocotte::kFrameSets) rows += (static_cast<int>(set.files.size()) + kPerRow - 1) / kPerRow;
  QImage sheet(kPerRow * cell_w + 120, rows * cell_h + 4000, QImage::Format_RGB32);
  sheet.fill(QColor(0x70, 0x70, 0x78));
  QPainter painter(&sheet);
  QFont font = painter.font();
  font.setPixelSize(11);
  painter.setFont(font);
  painter.setPen(Qt::white);
  int y = kGap;
  for (const auto& set : tocotte::kFrameSets) {
    painter.drawText(QRect(4, y, 112, 20), Qt::AlignLeft, QString::fromUtf8(set.name.data(), set.name.size()));
    for (std::size_t i = 0; i < set.files.size(); ++i) {
      const int col = static_cast<int>(i) % kPerRow;
      if (i > 0 && col == 0) y += cell_h;
      const QString file = QString::fromUtf8(set.files[i].data(), set.files[i].size());
      const int x = 120 + col * cell_w;
      if (auto found = made.find(file); found != made.end()) painter.drawImage(x, y + kLabel, found->second);
      painter.drawText(QRect(x, y, tocotte::kFrameWidth, kLabel), Qt::AlignLeft,
                       QString("%1 %2").arg(i).arg(file.chopped(4)));
    }
    y += cell_h;
  }
  int x = 120;
  int row_height = 0;
  for (const auto& asset : tocotte::kShippedAssets) {
    const QString file = QString::fromUtf8(asset.file.data(), asset.file.size());
    auto found = made.find(file);
    if (found == made.end()) continue;
    const QImage& image = found->second;
    if (x + image.width() > sheet.width()) {
      x = 120;
      y += row_height + kLabel + kGap;
      row_height = 0;
    }
    painter.drawText(QRect(x, y, std::max(image.width(), 90), kLabel), Qt::AlignLeft, file);
    painter.drawImage(x, y + kLabel, image);
    x += std::max(image.width(), 90) + kGap;
    row_height = std::max(row_height, image.height());
  }
  painter.end();
  sheet = sheet.copy(0, 0, sheet.width(), std::min(sheet.height(), y + row_height + kLabel + kGap));
  if (!sheet.save(path, "PNG")) Fail("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QStringList args;
  QString icon_folder;
  for (int i = 1; i < argc; ++i) {
    const QString arg = QString::fromLocal8Bit(argv[i]);
    if (arg == "--icons" && i + 1 < argc) {
      icon_folder = QString::fromLocal8Bit(argv[++i]);
    } else {
      args << arg;
    }
  }
  if (args.size() != 3 && args.size() != 4) {
    Fail("usage: make_art <art folder> <output folder> <contact sheet.png> [only] "
         "[--icons <folder>]");
  }
  const QRegularExpression only(args.size() == 4 ? args[3] : QString(".*"));
  const QString art = args[0];
  const QString out = args[1];
  QString recipe_text;
  const QDir recipe_folder(art + "/recipes");
  for (const QString& name : recipe_folder.entryList({"*.txt"}, QDir::Files, QDir::Name)) {
    recipe_text += ReadText(recipe_folder.filePath(name)) + "\n";
  }
  const Recipes recipes(recipe_text);
  Parts parts(art + "/parts");
  std::map<QString, QImage> made;
  std::set<QString> made_double;

  auto make = [&](const QString& file, AssetFormat format, int width, int height) {
    if (made.count(file) || !only.match(file).hasMatch()) return;
    if (format == AssetFormat::kWav) {
      WriteFile(out + "/" + file, Chime(ReadText(art + "/chime.txt")));
      return;
    }
    const Recipe* recipe = recipes.Find(file);
    if (!recipe) Fail("no recipe for " + file);
    if (format == AssetFormat::kIco) {
      std::vector<QImage> images;
      for (int size : IconSizes({file.toStdString(), format, width, height})) {
        images.push_back(Render(*recipe, size, size, parts, false, file));
      }
      WriteFile(out + "/" + file, IcoFile(images));
      made[file] = images.size() > 2 ? images[2] : images.back();
      return;
    }
    QImage image = Render(*recipe, width, height, parts, format == AssetFormat::kBmp, file);
    if (format == AssetFormat::kBmp) image = image.convertToFormat(QImage::Format_RGB888);
    if (!image.save(out + "/" + file, format == AssetFormat::kBmp ? "BMP" : "PNG")) {
      Fail("cannot write " + out + "/" + file);
    }
    made[file] = image;
    if (file == "tocotte.png" && !icon_folder.isEmpty()) WriteIconTheme(icon_folder, *recipe, parts);
  };
  // Opaque like the pictures they stand for, so the window draws them without blending; a
  // PNG keeps its transparency.
  auto make_double = [&](const QString& file, int width, int height, bool opaque = true) {
    if (!only.match(file).hasMatch()) return;
    const QString name = DoubleSizeName(file);
    if (!made_double.insert(name).second) return;
    const Recipe* recipe = recipes.Find(file);
    if (!recipe) Fail("no recipe for " + file);
    QImage image = Render(*recipe, width, height, parts, opaque, file, 2);
    if (opaque) image = image.convertToFormat(QImage::Format_RGB32);
    if (!image.save(out + "/" + name, "PNG")) Fail("cannot write " + out + "/" + name);
  };

  for (const auto& set : tocotte::kFrameSets) {
    for (std::string_view name : set.files) {
      const QString file = QString::fromUtf8(name.data(), name.size());
      make(file, AssetFormat::kBmp, tocotte::kFrameWidth, tocotte::kFrameHeight);
      make_double(file, tocotte::kFrameWidth, tocotte::kFrameHeight);
    }
  }
  for (const auto& asset : tocotte::kShippedAssets) {
    const QString file = QString::fromUtf8(asset.file.data(), asset.file.size());
    make(file, asset.format, asset.width, asset.height);
    if (asset.format == AssetFormat::kBmp || asset.format == AssetFormat::kPng) {
      make_double(file, asset.width, asset.height, asset.format == AssetFormat::kBmp);
    }
  }
  WriteContactSheet(args[2], made);
  return 0;
}
