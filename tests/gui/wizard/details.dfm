object DetailsPage: TPoolTemplate
  Left = 200
  Top = 120
  BorderStyle = bsDialog
  Caption = 'Details'
  ClientHeight = 201
  ClientWidth = 377
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poScreenCenter
  PixelsPerInch = 96
  TextHeight = 13
  object AnswerLabel: TLabel
    Left = 16
    Top = 12
    Width = 345
    Height = 13
    AutoSize = False
    Caption = 'Last answer: $WIZARD$'
  end
  object CodeLabel: TLabel
    Left = 16
    Top = 36
    Width = 345
    Height = 13
    AutoSize = False
    Caption = '&Code (five characters):'
  end
  object CodeEdit: TEdit
    Left = 16
    Top = 52
    Width = 100
    Height = 21
    Hint = 'CODE'
    MaxLength = 5
    TabOrder = 0
  end
  object NoteEdit: TEdit
    Left = 132
    Top = 52
    Width = 229
    Height = 21
    Hint = 'NOTE'
    TabOrder = 1
  end
  object TypicalRadio: TRzRadioButton
    Left = 16
    Top = 88
    Width = 160
    Height = 17
    Hint = 'TYPICAL'
    Caption = '&Typical'
    TabOrder = 2
  end
  object CustomRadio: TRzRadioButton
    Left = 16
    Top = 112
    Width = 160
    Height = 17
    Hint = 'CUSTOM'
    Caption = 'C&ustom'
    TabOrder = 3
  end
  object LaterButton: TButton
    Left = 16
    Top = 160
    Height = 25
    Caption = 'Remind me &later'
    Tag = 5
    TabOrder = 4
    Width = 100
  end
  object BackButton: TButton
    Left = 124
    Top = 160
    Width = 75
    Height = 25
    Caption = '< &Back'
    Tag = 2
    TabOrder = 5
  end
  object NextButton: TButton
    Left = 206
    Top = 160
    Width = 75
    Height = 25
    Caption = '&Next >'
    Tag = 1
    TabOrder = 6
    Default = True
  end
  object CancelButton: TButton
    Left = 286
    Top = 160
    Width = 75
    Height = 25
    Caption = 'Cancel'
    Tag = 3
    TabOrder = 7
    Cancel = True
  end
end
