// Scene objects made from component streams.
#pragma once

class TComponent;
class TStream;
class TsxObject;

// Stream holds the text form of a component stream whose root is a scene
// object: the object is created with Owner as owner and loaded. nullptr when
// anything fails (the half-read object is freed) or the root's class is not a
// scene object class.
TsxObject* sxCreateObjectFromStream(TComponent* Owner, TStream& Stream);
// The same for a binary component stream read from the stream's position;
// the stream is left after the object.
TsxObject* sxCreateObjectFromBinStream(TComponent* Owner, TStream& Stream);
