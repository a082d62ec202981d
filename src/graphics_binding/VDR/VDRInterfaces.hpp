/*
 * Declares one struct per interface, and none of them is meant to hold data of an object: each
 * groups a cached procedure table with the names of its entries. A caller asks the struct for its
 * table through `GetProcTable()`, picks an entry with a `Slot` value and casts it to the signature
 * it needs. The number given to the members macro, the `Slot` names and the rows of the matching
 * pair array must agree in count and order, and nothing here checks that they do.
 */
#pragma once

// The object model's global interfaces and the binder's directory utilities: for each one its
// (method, procedure) pairs in slot order, its loader by name, its cached procedure table and
// the getter that loads it on first use and again whenever the binder's unregister count has
// moved. `Slot` names the table entries.

#include <cstddef>

#include "graphics_binding/XUB/CachedInterface.hpp"

namespace XUB_T_MT {

struct VDRObjectStatics {
    // The argument is the number of procedures, equal to the number of `Slot` names, so the
    // highest valid index is one less: 3 here.
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(4)
    struct Slot {
        // A plain enum converts to `std::size_t` without a cast, so its values index a table
        // directly. The surrounding struct keeps common names such as Get and Remove from clashing
        // between interfaces.
        enum : std::size_t {
            DebugDump = 0,
            DebugDumpWithHeader,
            DebugDumpRewind,
            CreateFromText,
        };
    };
};

struct VDRNumberInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(3)
    struct Slot {
        enum : std::size_t {
            NewVDRNumber = 0,
            IsVDRNumber,
            Get,
        };
    };
};

struct VDRStringInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(3)
    struct Slot {
        enum : std::size_t {
            NewVDRString = 0,
            IsVDRString,
            Get,
        };
    };
};

struct VDRUnicodeStringInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(3)
    struct Slot {
        enum : std::size_t {
            NewVDRUnicodeString = 0,
            IsVDRUnicodeString,
            Get,
        };
    };
};

struct VDRBinDataInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(5)
    struct Slot {
        enum : std::size_t {
            NewVDRBinData = 0,
            IsVDRBinData,
            GetTypeName,
            GetBinData,
            GetSize,
        };
    };
};

struct VDRRawPointerInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(4)
    struct Slot {
        enum : std::size_t {
            NewVDRRawPointer = 0,
            IsVDRRawPointer,
            GetRawPointer,
            GetReleaseProc,
        };
    };
};

// Remove is slot 6 here but slot 5 in the dictionary interface, so take the value from the struct
// whose table is being indexed.
struct VDRArrayInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(7)
    struct Slot {
        enum : std::size_t {
            NewVDRArray = 0,
            IsVDRArray,
            GetAt,
            Count,
            SetAt,
            Append,
            Remove,
        };
    };
};

struct VDRDictInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(6)
    struct Slot {
        enum : std::size_t {
            NewVDRDict = 0,
            IsVDRDict,
            Get,
            DeepGet,
            Put,
            Remove,
        };
    };
};

struct VDRDictIteratorInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(5)
    struct Slot {
        enum : std::size_t {
            NewVDRDictIterator = 0,
            Begin,
            Next,
            IsDone,
            CurKey,
        };
    };
};

struct VDRStreamerInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(3)
    struct Slot {
        enum : std::size_t {
            NewVDRStreamer = 0,
            Serialize,
            Deserialize,
        };
    };
};

struct VDRStructValidatorInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(3)
    struct Slot {
        enum : std::size_t {
            // This factory is the entry whose procedure name differs from the usual pattern; the
            // `Slot` name follows the method name.
            NewVDRStructValidator = 0,
            RegisterCallbackProc,
            ValidateSchema,
        };
    };
};

struct XUBUtilsDirInterface {
    XUB_T_MT_CACHED_INTERFACE_MEMBERS(8)
    struct Slot {
        enum : std::size_t {
            GetTempDir = 0,
            GetCurrent,
            NewXUBUtilsDir,
            FileExists,
            Delete,
            Rename,
            GetFilePathSpec,
            // Add new entries at the end. A name inserted earlier shifts the later values, and the
            // pair rows would have to shift with them.
            CreateUniqueFilename,
        };
    };
};

} // namespace XUB_T_MT
