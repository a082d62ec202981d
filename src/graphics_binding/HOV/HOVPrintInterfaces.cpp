// The name tables of the graphics manager's interfaces for OPI, EPS and printing, and their cached
// procedure tables.

#include "graphics_binding/HOV/HOVInterfaces.hpp"

namespace XUB_T_MT {

// Maps member names to engine procedure names for OPI, EPS clients, print jobs and trapping, then
// defines each interface's procedure table from its map. The two tables with one procedure, for
// EPS clients and PostScript resource info, take the single-procedure macro and the rest the
// cached one. The three interfaces named HOVNew also get init procs; print marks, print info and
// the print session have a member called New instead and get none. The engine names follow no
// single rule, so version and suffix have to be kept exactly as spelled.
constexpr NamePair kHOVNewOPIInterfacePairs[] = {
    {"NewOPIV4", "HOVNewOPIProcV4"},
    {"NewOPI", "HOVNewOPIProcV3"},
    {"", ""},
};
// Both creation versions stay reachable, each with an argument list of its own to match: NewOPIV4
// is V4, while the plain member NewOPI is V3 and not the newest.
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVNewOPIInterface, kHOVNewOPIInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewOPIInterface);

// These engine names have no Proc at the end, unlike most in this file. Fourteen getters come
// first, then the three members that change the object.
constexpr NamePair kHOVOPIInterfacePairs[] = {
    {"GetFileName", "HOVOPIGetFileName"},
    {"GetImageID", "HOVOPIGetImageID"},
    {"GetBeginDataCmt", "HOVOPIGetBeginDataCmt"},
    {"GetEndDataCmt", "HOVOPIGetEndDataCmt"},
    {"GetCropRect", "HOVOPIGetCropRect"},
    {"GetImageBounds", "HOVOPIGetImageBounds"},
    {"GetTiffASCIIField", "HOVOPIGetTiffASCIIField"},
    {"GetImageWidth", "HOVOPIGetImageWidth"},
    {"GetImageHeight", "HOVOPIGetImageHeight"},
    {"GetProxy", "HOVOPIGetProxy"},
    {"GetOmitImage", "HOVOPIGetOmitImage"},
    {"GetPageNumber", "HOVOPIGetPageNumber"},
    {"GetImageTint", "HOVOPIGetImageTint"},
    {"GetDataType", "HOVOPIGetDataType"},
    {"AppendTiffASCIIField", "HOVOPIAppendTiffASCIIField"},
    {"SetBeginDataCmt", "HOVOPISetBeginDataCmt"},
    {"SetEndDataCmt", "HOVOPISetEndDataCmt"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVOPIInterface, kHOVOPIInterfacePairs);

constexpr NamePair kHOVNewEPSClientInterfacePairs[] = {
    {"NewEPSClient", "HOVNewEPSClientProcV5"},
    {"", ""},
};
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVNewEPSClientInterface,
                                           kHOVNewEPSClientInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewEPSClientInterface);

// Two pairs share each row, so the order runs left to right: New, NewV2, MarkInfo, Draw, DrawV2.
// The closing pair sits at the end of the last row, and a new entry goes before it. Here V2 is
// part of the member name too, which keeps both versions callable.
constexpr NamePair kHOVPrintMarksInterfacePairs[] = {
    {"New", "HOVPrintMarksNewProc"},           {"NewV2", "HOVPrintMarksNewV2Proc"},
    {"MarkInfo", "HOVPrintMarksMarkInfoProc"}, {"Draw", "HOVPrintMarksDrawProc"},
    {"DrawV2", "HOVPrintMarksDrawV2Proc"},     {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVPrintMarksInterface, kHOVPrintMarksInterfacePairs);

// The doubled word in HOVPrintInfoInfoProc is right: it is the prefix HOVPrintInfo, the member
// Info and Proc.
constexpr NamePair kHOVPrintInfoInterfacePairs[] = {
    {"New", "HOVPrintInfoNewProc"},
    {"Info", "HOVPrintInfoInfoProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVPrintInfoInterface, kHOVPrintInfoInterfacePairs);

// The member and the engine name both end in Client before any suffix, a word that the interface's
// own name lacks.
constexpr NamePair kHOVNewPrintPSResInfoInterfacePairs[] = {
    {"NewPrintPSResInfoClient", "HOVNewPrintPSResInfoClientProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_SINGLE_PROCEDURE_INTERFACE(HOVNewPrintPSResInfoInterface,
                                           kHOVNewPrintPSResInfoInterfacePairs);
XUB_T_MT_DEFINE_INIT_PROCS(HOVNewPrintPSResInfoInterface);

// A W in a member name may stand for a version in the engine name: NewPrintRecordW maps to
// NewPrintRecordProcV1, and NewPrintRecordDCW to the V2 of the procedure that NewPrintRecordDC
// takes at V1. IsPrinterPostScriptW and IsPrinterXingW keep the W in both strings.
// GetAvailablePPDFiles2 likewise becomes ProcV2.
constexpr NamePair kHOVPrintSessionInterfacePairs[] = {
    {"New", "HOVPrintSessionNewProc"},
    {"ShowOSPrintDialog", "HOVPrintSessionShowOSPrintDialogProc"},
    {"BeginPrintPrintRec", "HOVPrintSessionBeginPrintPrintRecProcV1"},
    {"BeginPrint", "HOVPrintSessionBeginPrintProcV1"},
    {"GetNextPrintEvent", "HOVPrintSessionGetNextPrintEventProc"},
    {"SetPrintPageParams", "HOVPrintSessionSetPrintPageParamsProcV1"},
    {"NewDefaultPrintRecord", "HOVPrintSessionNewDefaultPrintRecordProc"},
    {"NewPrintRecord", "HOVPrintSessionNewPrintRecordProc"},
    {"NewPrintRecordW", "HOVPrintSessionNewPrintRecordProcV1"},
    {"NewPrintRecordDC", "HOVPrintSessionNewPrintRecordDCProcV1"},
    {"NewPrintRecordDCW", "HOVPrintSessionNewPrintRecordDCProcV2"},
    {"RestorePrintRecord", "HOVPrintSessionRestorePrintRecordProc"},
    {"GetExportFeatureAvailDict", "HOVPrintSessionGetExportFeatureAvailDictProc"},
    {"GetDirectFeatureAvailDict", "HOVPrintSessionGetDirectFeatureAvailDictProc"},
    {"GetAvailablePPDFiles", "HOVPrintSessionGetAvailablePPDFilesProc"},
    {"GetAvailablePPDFiles2", "HOVPrintSessionGetAvailablePPDFilesProcV2"},
    {"CreatePrinterListDict", "HOVPrintSessionCreatePrinterListDictProc"},
    {"PreflightPrintRec", "HOVPrintSessionPreflightPrintRecProc"},
    {"Preflight", "HOVPrintSessionPreflightProc"},
    {"RegisterResources", "HOVPrintSessionRegisterResourcesProc"},
    {"IsPrinterPostScriptW", "HOVPrintSessionIsPrinterPostScriptWProc"},
    {"ShowOSPageSetUpDialog", "HOVPrintSessionShowOSPageSetUpDialogProc"},
    {"IsPrinterXingW", "HOVPrintSessionIsPrinterXingWProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVPrintSessionInterface, kHOVPrintSessionInterfacePairs);

// The second entry is one pair broken over two lines because of its length, so the table holds
// three procedures.
constexpr NamePair kHOVPrintParamsFactoryInterfacePairs[] = {
    {"CreateDefaultPrintJobParams", "HOVPrintParamsFactoryCreateDefaultPrintJobParamsProc"},
    {"CreateDefaultPrintJobParamsNonPS",
     "HOVPrintParamsFactoryCreateDefaultPrintJobParamsNonPSProc"},
    {"CreateDefaultPrintPageParams", "HOVPrintParamsFactoryCreateDefaultPrintPageParamsProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVPrintParamsFactoryInterface,
                                 kHOVPrintParamsFactoryInterfacePairs);

constexpr NamePair kHOVPPDFactoryInterfacePairs[] = {
    {"CreatePPDFromPPDFile", "HOVPPDFactoryCreatePPDFromPPDFileProc"},
    {"CreatePPDFileInfo", "HOVPPDFactoryCreatePPDFileInfoProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVPPDFactoryInterface, kHOVPPDFactoryInterfacePairs);

// UpdatePrintRecord maps to a name with an extra Dict, HOVPrintRecordUpdatePrintRecordDictProc;
// the member name alone would not lead to it.
constexpr NamePair kHOVPrintRecordInterfacePairs[] = {
    {"GetPrintRecordDict", "HOVPrintRecordGetPrintRecordDictProc"},
    {"UpdatePrintRecord", "HOVPrintRecordUpdatePrintRecordDictProc"},
    {"Flatten", "HOVPrintRecordFlattenProc"},
    {"GetPrintEnvironmentVariables", "HOVPrintRecordGetPrintEnvironmentVariablesProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVPrintRecordInterface, kHOVPrintRecordInterfacePairs);

// NewPort is at V4 here and is listed with the queries on the recorder, not in a creation
// interface.
constexpr NamePair kHOVTrapRecorderPortInterfacePairs[] = {
    {"NewPort", "HOVTrapRecorderPortNewPortProcV4"},
    {"GetTrapDisplayList", "HOVTrapRecorderPortGetTrapDisplayListProc"},
    {"GetWEXTransParencyTrappingData", "HOVTrapRecorderPortGetWEXTransParencyTrappingDataProc"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVTrapRecorderPortInterface, kHOVTrapRecorderPortInterfacePairs);

// Of the three names, NewTrapGenerator alone has Proc at the end.
constexpr NamePair kHOVPrintTrapPreviewerInterfacePairs[] = {
    {"NewTrapGenerator", "HOVPrintTrapPreviewerNewTrapGeneratorProc"},
    {"GetTrapRecorderForPage", "HOVPrintTrapPreviewerGetTrapRecorderForPage"},
    {"ComputeAndInjectTraps", "HOVPrintTrapPreviewerComputeAndInjectTraps"},
    {"", ""},
};
XUB_T_MT_DEFINE_CACHED_INTERFACE(HOVPrintTrapPreviewerInterface,
                                 kHOVPrintTrapPreviewerInterfacePairs);

} // namespace XUB_T_MT
