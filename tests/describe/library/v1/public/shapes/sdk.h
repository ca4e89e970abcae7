// What a C++ client of the library relies on beyond the names of its functions.
#pragma once

namespace shapes {

enum class Units { kMillimetre, kInch, kPoint, kPixel };
enum Fill { kSolid, kHatched };
enum Stroke : unsigned char { kThin = 1, kThick = 2 };

typedef float Coordinate;
using Callback = void (*)(int);

class Engine;

/// The painting device.
class Device {
 public:
  int Dpi() const;
};

/// Clients derive from it and implement it.
class Listener {
 public:
  virtual ~Listener();
  virtual void OnBegin() = 0;
  virtual void OnShape(int iKind);
  virtual void OnEnd();
};

/// Clients derive from it.
class Tool {
 public:
  Tool();
  virtual ~Tool();
  virtual void Use();
  void Pick();
};

class Stamp {
 public:
  Stamp();
  virtual void Press();
};

/// Clients create it.
class Brush {
 public:
  Brush();
  Brush(float iOpacity);
  int Width() const;
  void Apply() const;
  static Brush Solid();
  void Soften();
  void Blend(float iAmount);

  int width;
  float opacity;
  int flags;
};

class Pen {
 public:
  Pen();
  void Draw();
  void Lift();

  int width;
};

class Palette {
 public:
  Palette();
  int first;
  int count;
};

class Layered : public Listener, public Pen {
 public:
  Layered();
  void OnBegin() override;
};

class Sprite : public Pen {
 public:
  Sprite();
};

class Surface {
 public:
  void Clear();
  void Flush();

 protected:
  void Lock();
};

class Filter {
 public:
  Filter();
  virtual ~Filter();
  virtual void Run();
};

class Cursor {
 public:
  Cursor();
  int operator*();
  bool operator!=(const Cursor& iOther);
  Cursor& operator++();
};

/// Made by the library only.
class Session {
 public:
  static Session* Open();
  void Close();

 private:
  Session();
  int id_;
};

/// Made by the library only.
class Service {
 public:
  static Service* Get();
  virtual void Start();

 private:
  Service();
};

}  // namespace shapes
