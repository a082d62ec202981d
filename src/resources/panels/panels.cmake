# The panel scripts of the script-driven views: for each base name a property-model sheet (type
# BRK) and a layout script (type FLEN). The files are named after the resource, in upper case,
# and are embedded byte for byte (7-bit ASCII, CR LF line ends; .gitattributes keeps them so).
foreach(_panel
        ADAPTIVENOISEREDUCTIONUI AUTOCLICKREMOVERUI AUTOPHASECORRECTIONUI CENTERCHANNELEXTRACTUI
        CHANNELMIXERUI CHORUSUI DELAYUI DYNAMICSUI ECHOUI FLANGERUI FULLREVERBUI GRAPHICEQ10BANDS
        GRAPHICEQ20BANDSUI GRAPHICEQ30BANDSUI HARDLIMITERUI INTRACLIPUI PARAMETRICEQ REVERBUI
        STRETCHUI STUDIOREVERBUI)
    oxcui_add_resource(${_panel} BRK ${_panel}.brk)
    oxcui_add_resource(${_panel} FLEN ${_panel}.flen)
endforeach()
