// What a C++ client of the library relies on beyond the names of its functions.
#pragma once

namespace shapes {

enum class Units { kMillimetre, kPoint, kPixel };
enum Fill { kSolid, kHatched, kDotted };
enum Stroke : unsigned short { kThin = 1, kThick = 2 };

typedef double Coordinate;
using Callback = void (*)(int);

class Engine;

/// The painting device, now opaque.
class Device;

/// Clients derive from it and implement it.
class Listener {
 public:
  virtual ~Listener();
  virtual void OnBegin() = 0;
  virtual void OnEnd();
  virtual void OnShape(int iKind);
  virtual void OnError(int iCode);
};

/// Clients derive from it.
class Tool {
 public:
  Tool();
  virtual ~Tool();
  virtual void Use() final;
  virtual void Describe() const = 0;
  void Pick();
};

class Stamp final {
 public:
  Stamp();
  virtual void Press();
};

/// Clients create it.
class Brush {
 public:
  Brush();
  explicit Brush(float iOpacity);
  int Width();
  void Apply() const &;
  Brush Solid();
  void Soften();
  void Soften(int iSteps);
  void Harden();
  void Blend(float iAmount) noexcept;

  int width;
  double opacity;
  static int instances;
};

class Pen {
 public:
  Pen();
  void Lift();
  void Draw();

  int width;
  int style;
};

class Palette {
 public:
  Palette();
  int first;

 private:
  int reserved_;

 public:
  int count;
};

class Layered : public Pen, public Listener {
 public:
  Layered();
  void OnBegin() override;
};

class Sprite : public Pen, public Palette {
 public:
  Sprite();
};

class Surface {
 public:
  void Flush();

 protected:
  void Clear();

 private:
  void Lock();
};

class Filter {
 public:
  Filter();
  ~Filter();
  void Run();
};

class Cursor {
 public:
  Cursor();
  int operator*() const;
  bool operator!=(const Cursor& iOther) const;
  Cursor& operator++();
};

/// Made by the library only.
class Session {
 public:
  static Session* Open();
  void Close();

 private:
  Session();
  void Validate();
  int id_;
  int flags_;
};

/// Made by the library only.
class Service {
 public:
  static Service* Get();
  virtual void Start();
  virtual void Stop();

 private:
  Service();
};

/// New in this release.
class Eraser {
 public:
  void Erase();
};

}  // namespace shapes
